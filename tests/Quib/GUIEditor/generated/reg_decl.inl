// The generated classes of these tests find the designer's support files through this folder.

#include "Quib/GUIEditor/Generated/reg_decl.inl"
