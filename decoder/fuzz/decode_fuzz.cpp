// libFuzzer target over the decode entry, the length-only entry and the formatter: no input may
// crash, hang, read outside the bytes it was given, report an impossible length, or print past the
// text buffer in any syntax.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "zan/zan.h"

namespace {

// Input layout: byte 0 picks the machine mode (low two bits: 64-bit, 32-bit, 16-bit, real mode;
// with bit 7 set, bits 2-6 overwrite the mode field with any value, as a record filled by hand
// could; above 2 it holds no mode and the decode must refuse it), byte 1 the chip; the rest is the
// code.
constexpr uint32_t kMachineModes[4] = {1, 2, 3, 6};
constexpr uint32_t kStackWidths[4] = {8, 4, 2, 2};

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zan_tables_init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint32_t m = data[0] & 3;
  const uint32_t chip = data[1] % (ZAN_CHIP_LAST + 2);  // one chip past the last named one too
  const uint8_t* code = data + 2;
  const size_t length = size - 2;

  zan_decoded_inst_s d;
  zan_decoded_inst_zero(&d);
  zan_decoded_inst_set_mode(&d, kMachineModes[m], kStackWidths[m]);
  zan_decoded_inst_set_input_chip(&d, static_cast<zan_chip_enum_t>(chip));
  const bool odd_mode = (data[0] & 0x80) != 0;
  if (odd_mode) zan_storage_set_mode(&d._operands, (data[0] >> 2) & 0x1F);
  const zan_error_enum_t e = zan_decode_with_offset(&d, code, 0, length);
  const uint32_t max = zan_storage_get_max_bytes(&d._operands);
  Check(max == (length < 15 ? length : 15));
  Check(d._decoded_length <= max);
  if (e == ZAN_ERROR_NONE) Check(d._decoded_length >= 1 && zan_storage_get_mode(&d._operands) <= 2);
  if (zan_storage_get_mode(&d._operands) > 2) Check(e == ZAN_ERROR_INVALID_MODE);
  if (e == ZAN_ERROR_INSTR_TOO_LONG) Check(max == 15);
  if (e == ZAN_ERROR_BUFFER_TOO_SHORT && zan_storage_get_out_of_bytes(&d._operands)) Check(max < 15);

  zan_decoded_inst_s l;
  zan_decoded_inst_zero(&l);
  zan_decoded_inst_set_mode(&l, kMachineModes[m], kStackWidths[m]);
  zan_decoded_inst_set_input_chip(&l, static_cast<zan_chip_enum_t>(chip));
  if (odd_mode) zan_storage_set_mode(&l._operands, (data[0] >> 2) & 0x1F);
  const uint32_t status = zan_ild_length_only(&l, code, static_cast<uint32_t>(length < 64 ? length : 64));
  Check(status <= 3);
  Check(l._decoded_length <= zan_storage_get_max_bytes(&l._operands));
  // The full decode runs the same length decoder first.
  Check(l._decoded_length == d._decoded_length || e != ZAN_ERROR_NONE);

  // Whatever the decode left, every syntax prints inside its buffer, small or large, terminated;
  // only a record without a template is refused.
  {
    const int32_t printed = d._inst != nullptr ? 1 : 0;
    const zan_syntax_enum_t syntaxes[] = {ZAN_SYNTAX_DEST_FIRST, ZAN_SYNTAX_ATT, ZAN_SYNTAX_DUMP};
    const int32_t rooms[] = {16, 21, 40, 500};
    for (zan_syntax_enum_t syntax : syntaxes) {
      for (int32_t room : rooms) {
        char text[520];
        std::memset(text, '#', sizeof text);
        zan_print_info pi;
        zan_init_print_info(&pi);
        pi.p = &d;
        pi.buf = text;
        pi.blen = room;
        pi.syntax = syntax;
        Check(zan_format_generic(&pi) == printed);
        if (printed) Check(strnlen(text, room) < static_cast<size_t>(room));
        for (size_t i = room; i < sizeof text; ++i) Check(text[i] == '#');
      }
    }
    char summary[600];
    std::memset(summary, '#', sizeof summary);
    zan_decoded_inst_write_summary(&d, summary, 300);
    Check(strnlen(summary, 300) < 300);
    for (size_t i = 300; i < sizeof summary; ++i) Check(summary[i] == '#');
  }
  return 0;
}
