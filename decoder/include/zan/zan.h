// Everything the decoder offers its users.
#pragma once

#include "zan/chip_features.h"
#include "zan/decode.h"
#include "zan/eff_sizes.h"
#include "zan/enums.h"
#include "zan/format.h"
#include "zan/ild.h"
#include "zan/operand_values.h"
#include "zan/queries.h"
#include "zan/record.h"
#include "zan/tables.h"
#include "zan/tables_init.h"
#include "zan/text.h"
