# XOP maps 8, 9 and 10 (XOP, TBM and LWP), every form the GNU assembler knows; 64-bit mode.
# sweep-mode: 64
# sweep-chip: AMD
vpmacssww %xmm4, %xmm3, %xmm2, %xmm1  # iform=VPMACSSWW_XMMdq_XMMdq_XMMdq_XMMdq
vpmacssww %xmm12, %xmm11, %xmm10, %xmm9
vpmacssww %xmm4, (%rax), %xmm2, %xmm1
vpmacssww %xmm15, 0x12345678(%r13,%r14,8), %xmm8, %xmm0
vpmacsswd %xmm4, %xmm3, %xmm2, %xmm1
vpmacsswd %xmm12, %xmm11, %xmm10, %xmm9
vpmacsswd %xmm4, 0x10(%rsp), %xmm2, %xmm1  # iform=VPMACSSWD_XMMdq_XMMdq_MEMdq_XMMdq
vpmacsswd %xmm15, 0x100(%rip), %xmm8, %xmm0
vpmacssdql %xmm4, %xmm3, %xmm2, %xmm1
vpmacssdql %xmm12, %xmm11, %xmm10, %xmm9
vpmacssdql %xmm4, -0x80(%rbp,%rcx,4), %xmm2, %xmm1
vpmacssdql %xmm15, (%eax,%ebx,2), %xmm8, %xmm0
vpmacssdd %xmm4, %xmm3, %xmm2, %xmm1
vpmacssdd %xmm12, %xmm11, %xmm10, %xmm9
vpmacssdd %xmm4, 0x12345678(%r13,%r14,8), %xmm2, %xmm1
vpmacssdd %xmm15, (%rax), %xmm8, %xmm0
vpmacssdqh %xmm4, %xmm3, %xmm2, %xmm1  # iform=VPMACSSDQH_XMMdq_XMMdq_XMMdq_XMMdq
vpmacssdqh %xmm12, %xmm11, %xmm10, %xmm9
vpmacssdqh %xmm4, 0x100(%rip), %xmm2, %xmm1
vpmacssdqh %xmm15, 0x10(%rsp), %xmm8, %xmm0
vpmacsww %xmm4, %xmm3, %xmm2, %xmm1
vpmacsww %xmm12, %xmm11, %xmm10, %xmm9
vpmacsww %xmm4, (%eax,%ebx,2), %xmm2, %xmm1  # iform=VPMACSWW_XMMdq_XMMdq_MEMdq_XMMdq
vpmacsww %xmm15, -0x80(%rbp,%rcx,4), %xmm8, %xmm0
vpmacswd %xmm4, %xmm3, %xmm2, %xmm1
vpmacswd %xmm12, %xmm11, %xmm10, %xmm9
vpmacswd %xmm4, (%rax), %xmm2, %xmm1
vpmacswd %xmm15, 0x12345678(%r13,%r14,8), %xmm8, %xmm0
vpmacsdql %xmm4, %xmm3, %xmm2, %xmm1
vpmacsdql %xmm12, %xmm11, %xmm10, %xmm9
vpmacsdql %xmm4, 0x10(%rsp), %xmm2, %xmm1
vpmacsdql %xmm15, 0x100(%rip), %xmm8, %xmm0
vpmacsdd %xmm4, %xmm3, %xmm2, %xmm1  # iform=VPMACSDD_XMMdq_XMMdq_XMMdq_XMMdq
vpmacsdd %xmm12, %xmm11, %xmm10, %xmm9
vpmacsdd %xmm4, -0x80(%rbp,%rcx,4), %xmm2, %xmm1
vpmacsdd %xmm15, (%eax,%ebx,2), %xmm8, %xmm0
vpmacsdqh %xmm4, %xmm3, %xmm2, %xmm1
vpmacsdqh %xmm12, %xmm11, %xmm10, %xmm9
vpmacsdqh %xmm4, 0x12345678(%r13,%r14,8), %xmm2, %xmm1  # iform=VPMACSDQH_XMMdq_XMMdq_MEMdq_XMMdq
vpmacsdqh %xmm15, (%rax), %xmm8, %xmm0
vpmadcsswd %xmm4, %xmm3, %xmm2, %xmm1
vpmadcsswd %xmm12, %xmm11, %xmm10, %xmm9
vpmadcsswd %xmm4, 0x100(%rip), %xmm2, %xmm1
vpmadcsswd %xmm15, 0x10(%rsp), %xmm8, %xmm0
vpmadcswd %xmm4, %xmm3, %xmm2, %xmm1
vpmadcswd %xmm12, %xmm11, %xmm10, %xmm9
vpmadcswd %xmm4, (%eax,%ebx,2), %xmm2, %xmm1
vpmadcswd %xmm15, -0x80(%rbp,%rcx,4), %xmm8, %xmm0
vpcmov %xmm4, %xmm3, %xmm2, %xmm1  # iform=VPCMOV_XMMdq_XMMdq_XMMdq_XMMdq
vpcmov %xmm14, %xmm13, %xmm12, %xmm11
vpcmov %xmm4, (%rax), %xmm2, %xmm1  # iform=VPCMOV_XMMdq_XMMdq_MEMdq_XMMdq
vpcmov %xmm4, 0x40(%r9,%rdx,8), %xmm2, %xmm1
vpcmov (%rax), %xmm3, %xmm2, %xmm1  # iform=VPCMOV_XMMdq_XMMdq_XMMdq_MEMdq
vpcmov -8(%rbp), %xmm13, %xmm2, %xmm11
vpcmov %ymm4, %ymm3, %ymm2, %ymm1  # iform=VPCMOV_YMMqq_YMMqq_YMMqq_YMMqq
vpcmov %ymm14, %ymm13, %ymm12, %ymm11
vpcmov %ymm4, (%rax), %ymm2, %ymm1  # iform=VPCMOV_YMMqq_YMMqq_MEMqq_YMMqq
vpcmov %ymm4, 0x40(%r9,%rdx,8), %ymm2, %ymm1
vpcmov (%rax), %ymm3, %ymm2, %ymm1  # iform=VPCMOV_YMMqq_YMMqq_YMMqq_MEMqq
vpcmov -8(%rbp), %ymm13, %ymm2, %ymm11
vpperm %xmm4, %xmm3, %xmm2, %xmm1  # iform=VPPERM_XMMdq_XMMdq_XMMdq_XMMdq
vpperm %xmm14, %xmm13, %xmm12, %xmm11
vpperm %xmm4, (%rax), %xmm2, %xmm1  # iform=VPPERM_XMMdq_XMMdq_MEMdq_XMMdq
vpperm %xmm4, 0x12345678(%r13,%r14,8), %xmm2, %xmm1
vpperm (%rax), %xmm3, %xmm2, %xmm1  # iform=VPPERM_XMMdq_XMMdq_XMMdq_MEMdq
vpperm 0x10(%rsp), %xmm13, %xmm12, %xmm11
vpcomb $3, %xmm3, %xmm2, %xmm1  # iform=VPCOMB_XMMdq_XMMdq_XMMdq_IMMb
vpcomb $0x7, %xmm11, %xmm12, %xmm13
vpcomb $0, (%rax), %xmm2, %xmm1
vpcomb $5, -0x80(%rbp,%rcx,4), %xmm10, %xmm9
vpcomw $3, %xmm3, %xmm2, %xmm1
vpcomw $0x7, %xmm11, %xmm12, %xmm13
vpcomw $0, 0x10(%rsp), %xmm2, %xmm1  # iform=VPCOMW_XMMdq_XMMdq_MEMdq_IMMb
vpcomw $5, 0x12345678(%r13,%r14,8), %xmm10, %xmm9
vpcomd $3, %xmm3, %xmm2, %xmm1  # iform=VPCOMD_XMMdq_XMMdq_XMMdq_IMMb
vpcomd $0x7, %xmm11, %xmm12, %xmm13
vpcomd $0, -0x80(%rbp,%rcx,4), %xmm2, %xmm1
vpcomd $5, 0x100(%rip), %xmm10, %xmm9
vpcomq $3, %xmm3, %xmm2, %xmm1
vpcomq $0x7, %xmm11, %xmm12, %xmm13
vpcomq $0, 0x12345678(%r13,%r14,8), %xmm2, %xmm1  # iform=VPCOMQ_XMMdq_XMMdq_MEMdq_IMMb
vpcomq $5, (%eax,%ebx,2), %xmm10, %xmm9
vpcomub $3, %xmm3, %xmm2, %xmm1  # iform=VPCOMUB_XMMdq_XMMdq_XMMdq_IMMb
vpcomub $0x7, %xmm11, %xmm12, %xmm13
vpcomub $0, 0x100(%rip), %xmm2, %xmm1
vpcomub $5, (%rax), %xmm10, %xmm9
vpcomuw $3, %xmm3, %xmm2, %xmm1
vpcomuw $0x7, %xmm11, %xmm12, %xmm13
vpcomuw $0, (%eax,%ebx,2), %xmm2, %xmm1  # iform=VPCOMUW_XMMdq_XMMdq_MEMdq_IMMb
vpcomuw $5, 0x10(%rsp), %xmm10, %xmm9
vpcomud $3, %xmm3, %xmm2, %xmm1  # iform=VPCOMUD_XMMdq_XMMdq_XMMdq_IMMb
vpcomud $0x7, %xmm11, %xmm12, %xmm13
vpcomud $0, (%rax), %xmm2, %xmm1
vpcomud $5, -0x80(%rbp,%rcx,4), %xmm10, %xmm9
vpcomuq $3, %xmm3, %xmm2, %xmm1
vpcomuq $0x7, %xmm11, %xmm12, %xmm13
vpcomuq $0, 0x10(%rsp), %xmm2, %xmm1  # iform=VPCOMUQ_XMMdq_XMMdq_MEMdq_IMMb
vpcomuq $5, 0x12345678(%r13,%r14,8), %xmm10, %xmm9
vprotb $3, %xmm2, %xmm1  # iform=VPROTB_XMMdq_XMMdq_IMMb
vprotb $0x7f, %xmm10, %xmm9
vprotb $1, (%rax), %xmm1  # iform=VPROTB_XMMdq_MEMdq_IMMb
vprotb $0xff, 0x12345678(%r13,%r14,8), %xmm15
vprotw $3, %xmm2, %xmm1  # iform=VPROTW_XMMdq_XMMdq_IMMb
vprotw $0x7f, %xmm10, %xmm9
vprotw $1, 0x10(%rsp), %xmm1  # iform=VPROTW_XMMdq_MEMdq_IMMb
vprotw $0xff, 0x100(%rip), %xmm15
vprotd $3, %xmm2, %xmm1  # iform=VPROTD_XMMdq_XMMdq_IMMb
vprotd $0x7f, %xmm10, %xmm9
vprotd $1, -0x80(%rbp,%rcx,4), %xmm1  # iform=VPROTD_XMMdq_MEMdq_IMMb
vprotd $0xff, (%eax,%ebx,2), %xmm15
vprotq $3, %xmm2, %xmm1  # iform=VPROTQ_XMMdq_XMMdq_IMMb
vprotq $0x7f, %xmm10, %xmm9
vprotq $1, 0x12345678(%r13,%r14,8), %xmm1  # iform=VPROTQ_XMMdq_MEMdq_IMMb
vprotq $0xff, (%rax), %xmm15
vprotb %xmm3, %xmm2, %xmm1  # iform=VPROTB_XMMdq_XMMdq_XMMdq
vprotb %xmm11, %xmm12, %xmm13
vprotb %xmm3, (%rax), %xmm1  # iform=VPROTB_XMMdq_MEMdq_XMMdq
vprotb 0x10(%rsp), %xmm2, %xmm1  # iform=VPROTB_XMMdq_XMMdq_MEMdq
vprotb 0x20(%r11), %xmm12, %xmm8
vprotw %xmm3, %xmm2, %xmm1
vprotw %xmm11, %xmm12, %xmm13
vprotw %xmm3, 0x10(%rsp), %xmm1  # iform=VPROTW_XMMdq_MEMdq_XMMdq
vprotw -0x80(%rbp,%rcx,4), %xmm2, %xmm1  # iform=VPROTW_XMMdq_XMMdq_MEMdq
vprotw 0x20(%r11), %xmm12, %xmm8
vprotd %xmm3, %xmm2, %xmm1
vprotd %xmm11, %xmm12, %xmm13
vprotd %xmm3, -0x80(%rbp,%rcx,4), %xmm1  # iform=VPROTD_XMMdq_MEMdq_XMMdq
vprotd 0x12345678(%r13,%r14,8), %xmm2, %xmm1
vprotd 0x20(%r11), %xmm12, %xmm8
vprotq %xmm3, %xmm2, %xmm1
vprotq %xmm11, %xmm12, %xmm13
vprotq %xmm3, 0x12345678(%r13,%r14,8), %xmm1
vprotq 0x100(%rip), %xmm2, %xmm1  # iform=VPROTQ_XMMdq_XMMdq_MEMdq
vprotq 0x20(%r11), %xmm12, %xmm8
vpshlb %xmm3, %xmm2, %xmm1  # iform=VPSHLB_XMMdq_XMMdq_XMMdq
vpshlb %xmm11, %xmm12, %xmm13
vpshlb %xmm3, 0x10(%rsp), %xmm1  # iform=VPSHLB_XMMdq_MEMdq_XMMdq
vpshlb -0x80(%rbp,%rcx,4), %xmm2, %xmm1  # iform=VPSHLB_XMMdq_XMMdq_MEMdq
vpshlb 0x20(%r11), %xmm12, %xmm8
vpshlw %xmm3, %xmm2, %xmm1
vpshlw %xmm11, %xmm12, %xmm13
vpshlw %xmm3, -0x80(%rbp,%rcx,4), %xmm1  # iform=VPSHLW_XMMdq_MEMdq_XMMdq
vpshlw 0x12345678(%r13,%r14,8), %xmm2, %xmm1  # iform=VPSHLW_XMMdq_XMMdq_MEMdq
vpshlw 0x20(%r11), %xmm12, %xmm8
vpshld %xmm3, %xmm2, %xmm1
vpshld %xmm11, %xmm12, %xmm13
vpshld %xmm3, 0x12345678(%r13,%r14,8), %xmm1  # iform=VPSHLD_XMMdq_MEMdq_XMMdq
vpshld 0x100(%rip), %xmm2, %xmm1
vpshld 0x20(%r11), %xmm12, %xmm8
vpshlq %xmm3, %xmm2, %xmm1
vpshlq %xmm11, %xmm12, %xmm13
vpshlq %xmm3, 0x100(%rip), %xmm1
vpshlq (%eax,%ebx,2), %xmm2, %xmm1  # iform=VPSHLQ_XMMdq_XMMdq_MEMdq
vpshlq 0x20(%r11), %xmm12, %xmm8
vpshab %xmm3, %xmm2, %xmm1  # iform=VPSHAB_XMMdq_XMMdq_XMMdq
vpshab %xmm11, %xmm12, %xmm13
vpshab %xmm3, -0x80(%rbp,%rcx,4), %xmm1  # iform=VPSHAB_XMMdq_MEMdq_XMMdq
vpshab 0x12345678(%r13,%r14,8), %xmm2, %xmm1  # iform=VPSHAB_XMMdq_XMMdq_MEMdq
vpshab 0x20(%r11), %xmm12, %xmm8
vpshaw %xmm3, %xmm2, %xmm1
vpshaw %xmm11, %xmm12, %xmm13
vpshaw %xmm3, 0x12345678(%r13,%r14,8), %xmm1  # iform=VPSHAW_XMMdq_MEMdq_XMMdq
vpshaw 0x100(%rip), %xmm2, %xmm1  # iform=VPSHAW_XMMdq_XMMdq_MEMdq
vpshaw 0x20(%r11), %xmm12, %xmm8
vpshad %xmm3, %xmm2, %xmm1
vpshad %xmm11, %xmm12, %xmm13
vpshad %xmm3, 0x100(%rip), %xmm1  # iform=VPSHAD_XMMdq_MEMdq_XMMdq
vpshad (%eax,%ebx,2), %xmm2, %xmm1
vpshad 0x20(%r11), %xmm12, %xmm8
vpshaq %xmm3, %xmm2, %xmm1
vpshaq %xmm11, %xmm12, %xmm13
vpshaq %xmm3, (%eax,%ebx,2), %xmm1
vpshaq (%rax), %xmm2, %xmm1  # iform=VPSHAQ_XMMdq_XMMdq_MEMdq
vpshaq 0x20(%r11), %xmm12, %xmm8
vfrczps %xmm2, %xmm1  # iform=VFRCZPS_XMMdq_XMMdq
vfrczps %xmm12, %xmm9
vfrczps (%rax), %xmm1  # iform=VFRCZPS_XMMdq_MEMdq
vfrczps -0x80(%rbp,%rcx,4), %xmm11
vfrczps %ymm2, %ymm1  # iform=VFRCZPS_YMMqq_YMMqq
vfrczps %ymm12, %ymm9
vfrczps (%rax), %ymm1  # iform=VFRCZPS_YMMqq_MEMqq
vfrczps 0x12345678(%r13,%r14,8), %ymm11
vfrczpd %xmm2, %xmm1  # iform=VFRCZPD_XMMdq_XMMdq
vfrczpd %xmm12, %xmm9
vfrczpd (%rax), %xmm1  # iform=VFRCZPD_XMMdq_MEMdq
vfrczpd -0x80(%rbp,%rcx,4), %xmm11
vfrczpd %ymm2, %ymm1  # iform=VFRCZPD_YMMqq_YMMqq
vfrczpd %ymm12, %ymm9
vfrczpd (%rax), %ymm1  # iform=VFRCZPD_YMMqq_MEMqq
vfrczpd 0x12345678(%r13,%r14,8), %ymm11
vfrczss %xmm2, %xmm1  # iform=VFRCZSS_XMMdq_XMMd
vfrczss %xmm12, %xmm9
vfrczss (%rax), %xmm1  # iform=VFRCZSS_XMMdq_MEMd
vfrczss 0x10(%rsp), %xmm11
vfrczsd %xmm2, %xmm1  # iform=VFRCZSD_XMMdq_XMMq
vfrczsd %xmm12, %xmm9
vfrczsd (%rax), %xmm1  # iform=VFRCZSD_XMMdq_MEMq
vfrczsd 0x10(%rsp), %xmm11
vphaddbw %xmm2, %xmm1  # iform=VPHADDBW_XMMdq_XMMdq
vphaddbw %xmm12, %xmm9
vphaddbw (%rax), %xmm1
vphaddbd %xmm2, %xmm1
vphaddbd %xmm12, %xmm9
vphaddbd 0x10(%rsp), %xmm1  # iform=VPHADDBD_XMMdq_MEMdq
vphaddbq %xmm2, %xmm1
vphaddbq %xmm12, %xmm9
vphaddbq -0x80(%rbp,%rcx,4), %xmm1
vphaddwd %xmm2, %xmm1  # iform=VPHADDWD_XMMdq_XMMdq
vphaddwd %xmm12, %xmm9
vphaddwd 0x12345678(%r13,%r14,8), %xmm1
vphaddwq %xmm2, %xmm1
vphaddwq %xmm12, %xmm9
vphaddwq 0x100(%rip), %xmm1  # iform=VPHADDWQ_XMMdq_MEMdq
vphadddq %xmm2, %xmm1
vphadddq %xmm12, %xmm9
vphadddq (%eax,%ebx,2), %xmm1
vphaddubw %xmm2, %xmm1  # iform=VPHADDUBW_XMMdq_XMMdq
vphaddubw %xmm12, %xmm9
vphaddubw (%rax), %xmm1
vphaddubd %xmm2, %xmm1
vphaddubd %xmm12, %xmm9
vphaddubd 0x10(%rsp), %xmm1  # iform=VPHADDUBD_XMMdq_MEMdq
vphaddubq %xmm2, %xmm1
vphaddubq %xmm12, %xmm9
vphaddubq -0x80(%rbp,%rcx,4), %xmm1
vphadduwd %xmm2, %xmm1  # iform=VPHADDUWD_XMMdq_XMMdq
vphadduwd %xmm12, %xmm9
vphadduwd 0x12345678(%r13,%r14,8), %xmm1
vphadduwq %xmm2, %xmm1
vphadduwq %xmm12, %xmm9
vphadduwq 0x100(%rip), %xmm1  # iform=VPHADDUWQ_XMMdq_MEMdq
vphaddudq %xmm2, %xmm1
vphaddudq %xmm12, %xmm9
vphaddudq (%eax,%ebx,2), %xmm1
vphsubbw %xmm2, %xmm1  # iform=VPHSUBBW_XMMdq_XMMdq
vphsubbw %xmm12, %xmm9
vphsubbw (%rax), %xmm1
vphsubwd %xmm2, %xmm1
vphsubwd %xmm12, %xmm9
vphsubwd 0x10(%rsp), %xmm1  # iform=VPHSUBWD_XMMdq_MEMdq
vphsubdq %xmm2, %xmm1
vphsubdq %xmm12, %xmm9
vphsubdq -0x80(%rbp,%rcx,4), %xmm1
blcfill %eax, %ebx  # iform=BLCFILL_VGPRyy_GPRvy
blcfill %r9d, %r10d
blcfill %rax, %rbx  # iform=BLCFILL_VGPRyy_GPRvy
blcfill %r15, %r8
blcfill (%rax), %ecx  # iform=BLCFILL_VGPRyy_MEMy
blcfilll 0x10(%rsp), %r11d
blcfillq -0x80(%rbp,%rcx,4), %rdx  # iform=BLCFILL_VGPRyy_MEMy
blsfill %eax, %ebx  # iform=BLSFILL_VGPRyy_GPRvy
blsfill %r9d, %r10d
blsfill %rax, %rbx  # iform=BLSFILL_VGPRyy_GPRvy
blsfill %r15, %r8
blsfill 0x10(%rsp), %ecx  # iform=BLSFILL_VGPRyy_MEMy
blsfilll -0x80(%rbp,%rcx,4), %r11d
blsfillq 0x12345678(%r13,%r14,8), %rdx  # iform=BLSFILL_VGPRyy_MEMy
blcs %eax, %ebx  # iform=BLCS_VGPRyy_GPRvy
blcs %r9d, %r10d
blcs %rax, %rbx  # iform=BLCS_VGPRyy_GPRvy
blcs %r15, %r8
blcs -0x80(%rbp,%rcx,4), %ecx  # iform=BLCS_VGPRyy_MEMy
blcsl 0x12345678(%r13,%r14,8), %r11d
blcsq 0x100(%rip), %rdx  # iform=BLCS_VGPRyy_MEMy
tzmsk %eax, %ebx  # iform=TZMSK_VGPRyy_GPRvy
tzmsk %r9d, %r10d
tzmsk %rax, %rbx  # iform=TZMSK_VGPRyy_GPRvy
tzmsk %r15, %r8
tzmsk 0x12345678(%r13,%r14,8), %ecx  # iform=TZMSK_VGPRyy_MEMy
tzmskl 0x100(%rip), %r11d
tzmskq (%eax,%ebx,2), %rdx  # iform=TZMSK_VGPRyy_MEMy
blcic %eax, %ebx  # iform=BLCIC_VGPRyy_GPRvy
blcic %r9d, %r10d
blcic %rax, %rbx  # iform=BLCIC_VGPRyy_GPRvy
blcic %r15, %r8
blcic 0x100(%rip), %ecx  # iform=BLCIC_VGPRyy_MEMy
blcicl (%eax,%ebx,2), %r11d
blcicq (%rax), %rdx  # iform=BLCIC_VGPRyy_MEMy
blsic %eax, %ebx  # iform=BLSIC_VGPRyy_GPRvy
blsic %r9d, %r10d
blsic %rax, %rbx  # iform=BLSIC_VGPRyy_GPRvy
blsic %r15, %r8
blsic (%eax,%ebx,2), %ecx  # iform=BLSIC_VGPRyy_MEMy
blsicl (%rax), %r11d
blsicq 0x10(%rsp), %rdx  # iform=BLSIC_VGPRyy_MEMy
t1mskc %eax, %ebx  # iform=T1MSKC_VGPRyy_GPRvy
t1mskc %r9d, %r10d
t1mskc %rax, %rbx  # iform=T1MSKC_VGPRyy_GPRvy
t1mskc %r15, %r8
t1mskc (%rax), %ecx  # iform=T1MSKC_VGPRyy_MEMy
t1mskcl 0x10(%rsp), %r11d
t1mskcq -0x80(%rbp,%rcx,4), %rdx  # iform=T1MSKC_VGPRyy_MEMy
blcmsk %eax, %ebx  # iform=BLCMSK_VGPRyy_GPRvy
blcmsk %r9d, %r10d
blcmsk %rax, %rbx  # iform=BLCMSK_VGPRyy_GPRvy
blcmsk %r15, %r8
blcmsk 0x10(%rsp), %ecx  # iform=BLCMSK_VGPRyy_MEMy
blcmskl -0x80(%rbp,%rcx,4), %r11d
blcmskq 0x12345678(%r13,%r14,8), %rdx  # iform=BLCMSK_VGPRyy_MEMy
blci %eax, %ebx  # iform=BLCI_VGPRyy_GPRvy
blci %r9d, %r10d
blci %rax, %rbx  # iform=BLCI_VGPRyy_GPRvy
blci %r15, %r8
blci -0x80(%rbp,%rcx,4), %ecx  # iform=BLCI_VGPRyy_MEMy
blcil 0x12345678(%r13,%r14,8), %r11d
blciq 0x100(%rip), %rdx  # iform=BLCI_VGPRyy_MEMy
bextr $0x1234, %eax, %ebx  # iform=BEXTR_XOP_GPRyy_GPRyy_IMMd
bextr $0x12345678, %r11d, %r12d
bextr $0x1234, %rax, %rbx  # iform=BEXTR_XOP_GPRyy_GPRyy_IMMd
bextr $0x1234, (%rax), %ecx  # iform=BEXTR_XOP_GPRyy_MEMy_IMMd
bextr $0x1234, 0x12345678(%r13,%r14,8), %rcx
bextr $0, -0x80(%rbp,%rcx,4), %r9
llwpcb %eax  # iform=LLWPCB_GPRyy
llwpcb %r9d
llwpcb %rax  # fail
slwpcb %edx  # iform=SLWPCB_GPRyy
slwpcb %r12  # fail
lwpins $0x1234, %ecx, %eax  # iform=LWPINS_VGPRyy_GPRvd_IMMd
lwpins $0x12345678, %r10d, %r11d
lwpins $1, (%rax), %edx  # iform=LWPINS_VGPRyy_MEMd_IMMd
lwpins $1, 0x10(%rsp,%rbx,2), %r8d
lwpins $1, %ecx, %rax  # fail
lwpins $1, (%rax), %rdx  # fail
lwpval $0x1234, %ecx, %eax  # iform=LWPVAL_VGPRyy_GPRvd_IMMd
lwpval $0x12345678, %r10d, %r11d
lwpval $1, (%rax), %edx  # iform=LWPVAL_VGPRyy_MEMd_IMMd
lwpval $1, 0x10(%rsp,%rbx,2), %r8d
lwpval $1, %ecx, %rax  # fail
lwpval $1, (%rax), %rdx  # fail
