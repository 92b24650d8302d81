// Everything the decoder offers its users.
#pragma once

#include "zan/enums.h"
#include "zan/operand_values.h"
#include "zan/record.h"
#include "zan/text.h"
