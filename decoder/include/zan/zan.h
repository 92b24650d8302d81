// Everything the decoder offers its users. The engine's own stages and tables (src/internal/ and the
// generated finders) are not part of it.
#pragma once

#include "zan/chip_features.h"
#include "zan/decode.h"
#include "zan/enums.h"
#include "zan/flags.h"
#include "zan/format.h"
#include "zan/operand_values.h"
#include "zan/queries.h"
#include "zan/record.h"
#include "zan/tables_init.h"
#include "zan/templates.h"
#include "zan/text.h"
