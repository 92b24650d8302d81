// Length decoder, first stage: legacy and REX prefixes.
#include "ild_internal.h"

namespace {

// Sets bit byte % 32 of word (byte & 0xFF) / 32. For example, 0x66 is 102, so it lands in word 3,
// bit 6. The true result carries no information.
constexpr bool prefix_set_add(zan_ild_prefix_set_s& set, uint32_t byte) {
  set.words[(byte & 0xFF) / 32] |= 1u << (byte % 32);
  return true;
}

// Built at compile time from the eleven legacy prefix bytes and all sixteen REX bytes 0x40-0x4F;
// any other byte tests absent.
constexpr zan_ild_prefix_set_s prefix_set_fill() {
  zan_ild_prefix_set_s set{};
  constexpr uint8_t legacy[] = {0xF0, 0x66, 0x67, 0xF2, 0xF3, 0x2E, 0x3E, 0x26, 0x36, 0x64, 0x65};
  for (uint8_t b : legacy) prefix_set_add(set, b);
  for (uint32_t b = 0x40; b <= 0x4F; ++b) prefix_set_add(set, b);
  return set;
}

// seg_ovd code of a segment-override byte: 1 CS, 2 DS, 3 ES, 4 FS, 5 GS, 6 SS.
uint32_t segment_code(uint32_t byte) {
  switch (byte) {
    case 0x2E: return 1;
    case 0x3E: return 2;
    case 0x26: return 3;
    case 0x64: return 4;
    case 0x65: return 5;
    case 0x36: return 6;
    default: return 0;
  }
}

}  // namespace

const uint8_t zan_ild_prefix_bytes[12] = {0xF0, 0x66, 0x67, 0xF2, 0xF3, 0x2E,
                                          0x3E, 0x26, 0x36, 0x64, 0x65, 0};

// Constant data rather than a start-up fill, so a decode before start-up still sees the prefixes.
constexpr zan_ild_prefix_set_s kPrefixSet = prefix_set_fill();
const zan_ild_prefix_set_s zan_ild_prefix_set = kPrefixSet;

// Masking first makes a wider value such as 0x166 test the same as 0x66.
bool zan_ild_prefix_set_test(const zan_ild_prefix_set_s* set, uint32_t byte) {
  byte &= 0xFF;
  return (set->words[byte / 32] >> (byte % 32)) & 1;
}

void zan_ild_take_prefixes(zan_decoded_inst_s* d) {
  zan_operand_storage_s* s = zan_ild_ops(d);
  const uint32_t max = zan_ild_max(d);
  const bool mode64 = zan_ild_mode64(d);
  uint32_t p = zan_ild_pos(d);
  // count covers every prefix taken, REX and segment bytes included; the other two count only
  // their own kind.
  uint32_t count = 0, seg_count = 0, rex_count = 0;
  uint32_t pending_rex = 0;

  while (p < max) {
    const uint32_t b = zan_ild_byte(d, p);
    if (!zan_ild_prefix_set_test(&zan_ild_prefix_set, b)) break;
    const bool is_rex = (b & 0xF0) == 0x40;
    // Leaves p on this byte, so it is read as the opcode rather than consumed.
    if (is_rex && !mode64) break;  // INC/DEC outside 64-bit mode
    if (is_rex) {
      ++rex_count;
      pending_rex = b;
    } else {
      // A REX byte counts only as the last prefix before the opcode.
      pending_rex = 0;
      switch (b) {
        case 0x66:
          zan_storage_set_osz(s, 1);
          zan_storage_set_prefix66(s, 1);
          break;
        case 0x67: zan_storage_set_asz(s, 1); break;
        case 0xF0: zan_storage_set_lock(s, 1); break;
        case 0xF2:
        case 0xF3: {
          // F2 gives 2 and F3 gives 3. For F2 F3, first_f2f3 ends as 2 and last_f2f3 as 3, because
          // first_f2f3 is only written while it is still 0.
          const uint32_t code = b == 0xF2 ? 2 : 3;
          if (b == 0xF2) zan_storage_set_ild_f2(s, 1);
          else zan_storage_set_ild_f3(s, 1);
          zan_storage_set_last_f2f3(s, code);
          if (zan_storage_get_first_f2f3(s) == 0) zan_storage_set_first_f2f3(s, code);
          break;
        }
        case 0x2E:
        case 0x3E:
          // Also branch hints; as segments they only count outside 64-bit mode.
          zan_storage_set_hint(s, b == 0x2E ? 1 : 2);
          if (!mode64) zan_storage_set_ild_seg(s, b);
          ++seg_count;
          break;
        case 0x26:
        case 0x36:
          if (!mode64) zan_storage_set_ild_seg(s, b);
          ++seg_count;
          break;
        // FS and GS are stored in every mode; when several segment prefixes are stored, the last
        // one wins.
        case 0x64:
        case 0x65:
          zan_storage_set_ild_seg(s, b);
          ++seg_count;
          break;
        default: break;
      }
    }
    ++p;
    ++count;
  }

  zan_ild_set_pos(d, p);
  zan_storage_set_nprefixes(s, count);
  zan_storage_set_nseg_prefixes(s, seg_count);
  zan_storage_set_nrexes(s, rex_count);
  // REX bits are applied only when a REX byte was the final prefix: 48 66 leaves pending_rex at 0,
  // so rexw stays unset even though nrexes is 1.
  if (pending_rex != 0) {
    zan_storage_set_rexw(s, (pending_rex >> 3) & 1);
    zan_storage_set_rexr(s, (pending_rex >> 2) & 1);
    zan_storage_set_rexx(s, (pending_rex >> 1) & 1);
    zan_storage_set_rexb(s, pending_rex & 1);
    zan_storage_set_rex(s, 1);
  }
  // mode_first_prefix, one of the per-chip switches, chooses whether the first or the last F2/F3
  // decides rep.
  zan_storage_set_rep(s, zan_storage_get_mode_first_prefix(s) ? zan_storage_get_first_f2f3(s)
                                                              : zan_storage_get_last_f2f3(s));
  const uint32_t seg = segment_code(zan_storage_get_ild_seg(s));
  if (seg != 0) zan_storage_set_seg_ovd(s, seg);
  // Reaching max here means every available byte was a prefix and no opcode byte is left.
  if (p >= max) zan_ild_out_of_bytes(d);
}
