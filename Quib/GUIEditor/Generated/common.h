#pragma once

// The least that a project's common header offers the sources of generated classes. A project that compiles them has a
// common.h of its own, which includes this and the headers of its generated classes.

#include "Quib/GUIEditor/GeneratedClass.h"
