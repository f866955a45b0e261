// Included by the header of every class that the form designer generates: what the class's declaration needs.

#include "Quib/GUIEditor/GeneratedClass.h"
