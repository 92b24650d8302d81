// Everything the decoder offers its users.
#pragma once

#include "zan/enums.h"
