/* The bundled sample: a scalar reduction over an array of 64-bit integers.
 *
 *   int64_t sum(const int64_t* a, int64_t n)   (n > 0)
 *
 * Build: gcc -c examples/sum.S -o sum.o    Analyse: tolm sum.o
 */
#include "tolm_markers.h"

        .text
        .globl  sum
        .type   sum, @function
sum:
        push    %rbx                    /* the markers overwrite ebx */
        xor     %eax, %eax
        mov     %rsi, %rcx
        TOLM_START
.Lloop:
        add     (%rdi), %rax            /* load and add: one micro-fused uop pair */
        add     $8, %rdi
        dec     %rcx                    /* dec and jnz fuse into one uop */
        jnz     .Lloop
        TOLM_END
        pop     %rbx
        ret
        .size   sum, .-sum
        .section .note.GNU-stack, "", @progbits
