/* Markers that tell tolm which instructions to analyse.
 *
 * Put TOLM_START right before the first instruction of the loop body and TOLM_END right after the
 * loop's backward branch. tolm finds the two byte sequences in the object file or executable and
 * analyses the bytes between them as one iteration of a loop.
 *
 * Each marker is `mov ebx, 111` (start) or `mov ebx, 222` (end) followed by the bytes 64 67 90
 * (a no-op with two prefixes), so a marked program must not rely on ebx across a marker; the C
 * macros tell the compiler that ebx is overwritten. The markers change what runs: build a marked
 * copy for analysis only.
 *
 * In C the compiler builds the loop around the markers: a marked loop is not vectorised, code after
 * the loop can move in front of TOLM_END, and a peeled or unrolled loop copies TOLM_START into the
 * block (tolm warns of that). Check what lies between the markers with objdump -d, or mark the
 * compiler's own assembly (-S) instead: README.md, "Marking a loop".
 *
 * In C or C++:            TOLM_START;  ...loop...  TOLM_END;
 * In assembly (.S files): TOLM_START   ...loop...  TOLM_END      (AT&T syntax, GNU as)
 */
#ifndef TOLM_MARKERS_H
#define TOLM_MARKERS_H

#ifdef __ASSEMBLER__

#define TOLM_START movl $111, %ebx; .byte 0x64, 0x67, 0x90
#define TOLM_END movl $222, %ebx; .byte 0x64, 0x67, 0x90

#else

#define TOLM_START __asm__ __volatile__("movl $111, %%ebx\n\t.byte 0x64, 0x67, 0x90" ::: "ebx", "memory")
#define TOLM_END __asm__ __volatile__("movl $222, %%ebx\n\t.byte 0x64, 0x67, 0x90" ::: "ebx", "memory")

#endif

#endif /* TOLM_MARKERS_H */
