#pragma once
// Bounded text and number utilities. Every decoder text is built in a caller's fixed buffer.
//
// Room convention: `room` is the number of bytes still free where the next text goes, counting the
// byte for the terminator. Each operation that takes a room returns the room left after it; a room
// not above 0 means no room: the operation writes nothing and returns 0, so a chain of appends
// needs no test after each step. Every operation leaves the text terminated inside its room.
#include <cstdint>

int32_t zan_text_append(char* dest, const char* text, int32_t room);        // whole text or nothing
int32_t zan_text_append_lower(char* dest, const char* text, int32_t room);  // lower-cased, cut to fit
int32_t zan_text_copy(char* dest, const char* text, int32_t room);          // whole text or empty text
void zan_text_copy_unbounded(char* dest, const char* text);
uint32_t zan_string_length(const char* text);
char zan_to_lower_char(char c);
char zan_hex_digit_char(uint32_t digit, int lower_case);

// Number to text at `place` (callers appending a number pass the end of the current text).
int32_t zan_print_decimal(char* place, uint64_t value, int32_t room);
int32_t zan_print_signed_decimal(char* place, int64_t value, int32_t room);
// Hexadecimal of the low `bit_width` bits of value (all for 64 or more), no prefix; without the
// leading-zeros flag no leading zeros ("0" for zero), with it as many digits as the width spans.
int32_t zan_print_hex(char* place, uint64_t value, uint32_t bit_width, int leading_zeros, int32_t room,
                      int lower_case);
int32_t zan_print_hex_lower(char* place, uint64_t value, uint32_t bit_width, int leading_zeros, int32_t room);
int32_t zan_print_hex_unpadded(char* place, uint64_t value, uint32_t bit_width, int32_t room);
// Writes "0" characters so that the digits fill `width` places, then the digits; all or nothing.
int32_t zan_print_zero_padded(char* place, const char* digits, int32_t room, uint32_t width);

int32_t zan_print_hex8(char* place, uint8_t value, int32_t room);
int32_t zan_print_hex16(char* place, uint16_t value, int32_t room);
int32_t zan_print_hex32(char* place, uint32_t value, int32_t room);
int32_t zan_print_hex64(char* place, uint64_t value, int32_t room);
int32_t zan_print_decimal8(char* place, uint8_t value, int32_t room);
int32_t zan_print_decimal16(char* place, uint16_t value, int32_t room);
int32_t zan_print_decimal32(char* place, uint32_t value, int32_t room);
int32_t zan_print_decimal64(char* place, uint64_t value, int32_t room);
int32_t zan_print_signed_decimal8(char* place, int8_t value, int32_t room);
int32_t zan_print_signed_decimal16(char* place, int16_t value, int32_t room);
int32_t zan_print_signed_decimal32(char* place, int32_t value, int32_t room);
int32_t zan_print_signed_decimal64(char* place, int64_t value, int32_t room);

// The low n bits read as a signed n-bit number; n equal to the full width keeps the value, a wider
// n gives 0, n = 0 gives 0.
int64_t zan_sign_extend64(uint64_t value, uint32_t n);
int32_t zan_sign_extend32(uint32_t value, uint32_t n);
int64_t zan_sext32_to_64(uint64_t value);
int64_t zan_sext16_to_64(uint64_t value);
int64_t zan_sext8_to_64(uint64_t value);
int32_t zan_sext16_to_32(uint32_t value);
int32_t zan_sext8_to_32(uint32_t value);
int16_t zan_sext8_to_16(uint32_t value);
uint64_t zan_zext32_to_64(uint64_t value);
uint64_t zan_zext16_to_64(uint64_t value);
uint64_t zan_zext8_to_64(uint64_t value);
uint32_t zan_zext16_to_32(uint32_t value);
uint32_t zan_zext8_to_32(uint32_t value);
uint16_t zan_zext8_to_16(uint32_t value);

// value >> (8 * i); the caller keeps the low byte. Byte numbers above 7 give 0.
uint64_t zan_nth_byte(uint64_t value, uint32_t i, uint32_t bit_width_unused);
// 1, 2 or 4: the first width allowed by `mask` (bit 0: 1 byte, bit 1: 2, bit 2: 4) whose range holds
// the value; else 8.
uint32_t zan_shortest_signed_width(int64_t value, uint32_t mask);
uint32_t zan_shortest_unsigned_width(uint64_t value, uint32_t mask);

// Receives the decoder's diagnostic messages and drops them.
void zan_message_sink(const char* message);

typedef void (*zan_assert_callback_fn)(const char* message, const char* file, uint32_t line, void* context);
void zan_register_assert_callback(zan_assert_callback_fn callback, void* context);
// Reports through the registered callback, or on standard error, then aborts.
[[noreturn]] void zan_assert_fail(const char* message, const char* file, uint32_t line);
