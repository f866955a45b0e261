// The class that the form designer generated for the form of GeneratedClassTest, compiled exactly as it was written.
// Its files keep their own extensions, since they are not in this project's style.

#include "tests/Quib/GUIEditor/generated/CustomMainForm.cppgen"
