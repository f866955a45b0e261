// Included by the source of every class that the form designer generates, for its registration.

#include "Quib/PropSystem/Registration.h"
