// The decoder enumerations with their name tables and name/value operations.
#pragma once

#include "zan_enums.h"
