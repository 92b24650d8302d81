# VEX 0F38 and 0F3A forms, every operand form the GNU assembler knows; 64-bit mode.
# sweep-mode: 64
# sweep-chip: ALL
# sweep-text: intel att
vpshufb %xmm1, %xmm2, %xmm3  # iform=VPSHUFB_XMMdq_XMMdq_XMMdq
vpshufb %xmm9, %xmm10, %xmm15
vpshufb (%rax), %xmm2, %xmm3
vpshufb 0x10(%rsp), %xmm12, %xmm4
vpshufb %ymm1, %ymm2, %ymm3
vpshufb %ymm9, %ymm10, %ymm15
vpshufb -0x80(%rbp,%rcx,4), %ymm2, %ymm3  # iform=VPSHUFB_YMMqq_YMMqq_MEMqq
vpshufb 0x12345678(%r13,%r14,8), %ymm12, %ymm4
vphaddw %xmm1, %xmm2, %xmm3
vphaddw %xmm9, %xmm10, %xmm15
vphaddw 0x100(%rip), %xmm2, %xmm3
vphaddw (%eax,%ebx,2), %xmm12, %xmm4
vphaddw %ymm1, %ymm2, %ymm3
vphaddw %ymm9, %ymm10, %ymm15
vphaddw 0x7f(%r12), %ymm2, %ymm3
vphaddw (%r8,%r9), %ymm12, %ymm4
vphaddd %xmm1, %xmm2, %xmm3
vphaddd %xmm9, %xmm10, %xmm15
vphaddd (%rax), %xmm2, %xmm3
vphaddd 0x10(%rsp), %xmm12, %xmm4
vphaddd %ymm1, %ymm2, %ymm3
vphaddd %ymm9, %ymm10, %ymm15
vphaddd -0x80(%rbp,%rcx,4), %ymm2, %ymm3
vphaddd 0x12345678(%r13,%r14,8), %ymm12, %ymm4
vphaddsw %xmm1, %xmm2, %xmm3
vphaddsw %xmm9, %xmm10, %xmm15
vphaddsw 0x100(%rip), %xmm2, %xmm3
vphaddsw (%eax,%ebx,2), %xmm12, %xmm4
vphaddsw %ymm1, %ymm2, %ymm3
vphaddsw %ymm9, %ymm10, %ymm15
vphaddsw 0x7f(%r12), %ymm2, %ymm3
vphaddsw (%r8,%r9), %ymm12, %ymm4
vpmaddubsw %xmm1, %xmm2, %xmm3
vpmaddubsw %xmm9, %xmm10, %xmm15
vpmaddubsw (%rax), %xmm2, %xmm3
vpmaddubsw 0x10(%rsp), %xmm12, %xmm4
vpmaddubsw %ymm1, %ymm2, %ymm3
vpmaddubsw %ymm9, %ymm10, %ymm15
vpmaddubsw -0x80(%rbp,%rcx,4), %ymm2, %ymm3
vpmaddubsw 0x12345678(%r13,%r14,8), %ymm12, %ymm4
vphsubw %xmm1, %xmm2, %xmm3
vphsubw %xmm9, %xmm10, %xmm15
vphsubw 0x100(%rip), %xmm2, %xmm3
vphsubw (%eax,%ebx,2), %xmm12, %xmm4
vphsubw %ymm1, %ymm2, %ymm3
vphsubw %ymm9, %ymm10, %ymm15
vphsubw 0x7f(%r12), %ymm2, %ymm3
vphsubw (%r8,%r9), %ymm12, %ymm4
vphsubd %xmm1, %xmm2, %xmm3
vphsubd %xmm9, %xmm10, %xmm15
vphsubd (%rax), %xmm2, %xmm3
vphsubd 0x10(%rsp), %xmm12, %xmm4
vphsubd %ymm1, %ymm2, %ymm3
vphsubd %ymm9, %ymm10, %ymm15
vphsubd -0x80(%rbp,%rcx,4), %ymm2, %ymm3
vphsubd 0x12345678(%r13,%r14,8), %ymm12, %ymm4
vphsubsw %xmm1, %xmm2, %xmm3
vphsubsw %xmm9, %xmm10, %xmm15
vphsubsw 0x100(%rip), %xmm2, %xmm3
vphsubsw (%eax,%ebx,2), %xmm12, %xmm4
vphsubsw %ymm1, %ymm2, %ymm3
vphsubsw %ymm9, %ymm10, %ymm15
vphsubsw 0x7f(%r12), %ymm2, %ymm3
vphsubsw (%r8,%r9), %ymm12, %ymm4
vpsignb %xmm1, %xmm2, %xmm3
vpsignb %xmm9, %xmm10, %xmm15
vpsignb (%rax), %xmm2, %xmm3
vpsignb 0x10(%rsp), %xmm12, %xmm4
vpsignb %ymm1, %ymm2, %ymm3
vpsignb %ymm9, %ymm10, %ymm15
vpsignb -0x80(%rbp,%rcx,4), %ymm2, %ymm3
vpsignb 0x12345678(%r13,%r14,8), %ymm12, %ymm4
vpsignw %xmm1, %xmm2, %xmm3
vpsignw %xmm9, %xmm10, %xmm15
vpsignw 0x100(%rip), %xmm2, %xmm3
vpsignw (%eax,%ebx,2), %xmm12, %xmm4
vpsignw %ymm1, %ymm2, %ymm3
vpsignw %ymm9, %ymm10, %ymm15
vpsignw 0x7f(%r12), %ymm2, %ymm3
vpsignw (%r8,%r9), %ymm12, %ymm4
vpsignd %xmm1, %xmm2, %xmm3
vpsignd %xmm9, %xmm10, %xmm15
vpsignd (%rax), %xmm2, %xmm3
vpsignd 0x10(%rsp), %xmm12, %xmm4
vpsignd %ymm1, %ymm2, %ymm3
vpsignd %ymm9, %ymm10, %ymm15
vpsignd -0x80(%rbp,%rcx,4), %ymm2, %ymm3
vpsignd 0x12345678(%r13,%r14,8), %ymm12, %ymm4
vpmulhrsw %xmm1, %xmm2, %xmm3
vpmulhrsw %xmm9, %xmm10, %xmm15
vpmulhrsw 0x100(%rip), %xmm2, %xmm3
vpmulhrsw (%eax,%ebx,2), %xmm12, %xmm4
vpmulhrsw %ymm1, %ymm2, %ymm3
vpmulhrsw %ymm9, %ymm10, %ymm15
vpmulhrsw 0x7f(%r12), %ymm2, %ymm3
vpmulhrsw (%r8,%r9), %ymm12, %ymm4
vpmuldq %xmm1, %xmm2, %xmm3
vpmuldq %xmm9, %xmm10, %xmm15
vpmuldq (%rax), %xmm2, %xmm3
vpmuldq 0x10(%rsp), %xmm12, %xmm4
vpmuldq %ymm1, %ymm2, %ymm3
vpmuldq %ymm9, %ymm10, %ymm15
vpmuldq -0x80(%rbp,%rcx,4), %ymm2, %ymm3
vpmuldq 0x12345678(%r13,%r14,8), %ymm12, %ymm4
vpcmpeqq %xmm1, %xmm2, %xmm3
vpcmpeqq %xmm9, %xmm10, %xmm15
vpcmpeqq 0x100(%rip), %xmm2, %xmm3
vpcmpeqq (%eax,%ebx,2), %xmm12, %xmm4
vpcmpeqq %ymm1, %ymm2, %ymm3
vpcmpeqq %ymm9, %ymm10, %ymm15
vpcmpeqq 0x7f(%r12), %ymm2, %ymm3
vpcmpeqq (%r8,%r9), %ymm12, %ymm4
vpackusdw %xmm1, %xmm2, %xmm3
vpackusdw %xmm9, %xmm10, %xmm15
vpackusdw (%rax), %xmm2, %xmm3
vpackusdw 0x10(%rsp), %xmm12, %xmm4
vpackusdw %ymm1, %ymm2, %ymm3
vpackusdw %ymm9, %ymm10, %ymm15
vpackusdw -0x80(%rbp,%rcx,4), %ymm2, %ymm3
vpackusdw 0x12345678(%r13,%r14,8), %ymm12, %ymm4
vpcmpgtq %xmm1, %xmm2, %xmm3
vpcmpgtq %xmm9, %xmm10, %xmm15
vpcmpgtq 0x100(%rip), %xmm2, %xmm3
vpcmpgtq (%eax,%ebx,2), %xmm12, %xmm4
vpcmpgtq %ymm1, %ymm2, %ymm3
vpcmpgtq %ymm9, %ymm10, %ymm15
vpcmpgtq 0x7f(%r12), %ymm2, %ymm3
vpcmpgtq (%r8,%r9), %ymm12, %ymm4
vpminsb %xmm1, %xmm2, %xmm3
vpminsb %xmm9, %xmm10, %xmm15
vpminsb (%rax), %xmm2, %xmm3
vpminsb 0x10(%rsp), %xmm12, %xmm4
vpminsb %ymm1, %ymm2, %ymm3
vpminsb %ymm9, %ymm10, %ymm15
vpminsb -0x80(%rbp,%rcx,4), %ymm2, %ymm3
vpminsb 0x12345678(%r13,%r14,8), %ymm12, %ymm4
vpminsd %xmm1, %xmm2, %xmm3
vpminsd %xmm9, %xmm10, %xmm15
vpminsd 0x100(%rip), %xmm2, %xmm3
vpminsd (%eax,%ebx,2), %xmm12, %xmm4
vpminsd %ymm1, %ymm2, %ymm3
vpminsd %ymm9, %ymm10, %ymm15
vpminsd 0x7f(%r12), %ymm2, %ymm3
vpminsd (%r8,%r9), %ymm12, %ymm4
vpminuw %xmm1, %xmm2, %xmm3
vpminuw %xmm9, %xmm10, %xmm15
vpminuw (%rax), %xmm2, %xmm3
vpminuw 0x10(%rsp), %xmm12, %xmm4
vpminuw %ymm1, %ymm2, %ymm3
vpminuw %ymm9, %ymm10, %ymm15
vpminuw -0x80(%rbp,%rcx,4), %ymm2, %ymm3
vpminuw 0x12345678(%r13,%r14,8), %ymm12, %ymm4
vpminud %xmm1, %xmm2, %xmm3
vpminud %xmm9, %xmm10, %xmm15
vpminud 0x100(%rip), %xmm2, %xmm3
vpminud (%eax,%ebx,2), %xmm12, %xmm4
vpminud %ymm1, %ymm2, %ymm3
vpminud %ymm9, %ymm10, %ymm15
vpminud 0x7f(%r12), %ymm2, %ymm3
vpminud (%r8,%r9), %ymm12, %ymm4
vpmaxsb %xmm1, %xmm2, %xmm3
vpmaxsb %xmm9, %xmm10, %xmm15
vpmaxsb (%rax), %xmm2, %xmm3
vpmaxsb 0x10(%rsp), %xmm12, %xmm4
vpmaxsb %ymm1, %ymm2, %ymm3
vpmaxsb %ymm9, %ymm10, %ymm15
vpmaxsb -0x80(%rbp,%rcx,4), %ymm2, %ymm3
vpmaxsb 0x12345678(%r13,%r14,8), %ymm12, %ymm4
vpmaxsd %xmm1, %xmm2, %xmm3
vpmaxsd %xmm9, %xmm10, %xmm15
vpmaxsd 0x100(%rip), %xmm2, %xmm3
vpmaxsd (%eax,%ebx,2), %xmm12, %xmm4
vpmaxsd %ymm1, %ymm2, %ymm3
vpmaxsd %ymm9, %ymm10, %ymm15
vpmaxsd 0x7f(%r12), %ymm2, %ymm3
vpmaxsd (%r8,%r9), %ymm12, %ymm4
vpmaxuw %xmm1, %xmm2, %xmm3
vpmaxuw %xmm9, %xmm10, %xmm15
vpmaxuw (%rax), %xmm2, %xmm3
vpmaxuw 0x10(%rsp), %xmm12, %xmm4
vpmaxuw %ymm1, %ymm2, %ymm3
vpmaxuw %ymm9, %ymm10, %ymm15
vpmaxuw -0x80(%rbp,%rcx,4), %ymm2, %ymm3
vpmaxuw 0x12345678(%r13,%r14,8), %ymm12, %ymm4
vpmaxud %xmm1, %xmm2, %xmm3
vpmaxud %xmm9, %xmm10, %xmm15
vpmaxud 0x100(%rip), %xmm2, %xmm3
vpmaxud (%eax,%ebx,2), %xmm12, %xmm4
vpmaxud %ymm1, %ymm2, %ymm3
vpmaxud %ymm9, %ymm10, %ymm15
vpmaxud 0x7f(%r12), %ymm2, %ymm3
vpmaxud (%r8,%r9), %ymm12, %ymm4
vpmulld %xmm1, %xmm2, %xmm3
vpmulld %xmm9, %xmm10, %xmm15
vpmulld (%rax), %xmm2, %xmm3
vpmulld 0x10(%rsp), %xmm12, %xmm4
vpmulld %ymm1, %ymm2, %ymm3
vpmulld %ymm9, %ymm10, %ymm15
vpmulld -0x80(%rbp,%rcx,4), %ymm2, %ymm3
vpmulld 0x12345678(%r13,%r14,8), %ymm12, %ymm4
vpermilps %xmm1, %xmm2, %xmm3  # iform=VPERMILPS_XMMdq_XMMdq_XMMdq
vpermilps %xmm9, %xmm10, %xmm15
vpermilps 0x100(%rip), %xmm2, %xmm3
vpermilps (%eax,%ebx,2), %xmm12, %xmm4
vpermilps %ymm1, %ymm2, %ymm3
vpermilps %ymm9, %ymm10, %ymm15
vpermilps 0x7f(%r12), %ymm2, %ymm3
vpermilps (%r8,%r9), %ymm12, %ymm4
vpermilpd %xmm1, %xmm2, %xmm3
vpermilpd %xmm9, %xmm10, %xmm15
vpermilpd (%rax), %xmm2, %xmm3
vpermilpd 0x10(%rsp), %xmm12, %xmm4
vpermilpd %ymm1, %ymm2, %ymm3
vpermilpd %ymm9, %ymm10, %ymm15
vpermilpd -0x80(%rbp,%rcx,4), %ymm2, %ymm3
vpermilpd 0x12345678(%r13,%r14,8), %ymm12, %ymm4
vpermps %ymm1, %ymm2, %ymm3  # iform=VPERMPS_YMMqq_YMMqq_YMMqq
vpermps %ymm9, %ymm10, %ymm15
vpermps 0x100(%rip), %ymm2, %ymm3
vpermps (%eax,%ebx,2), %ymm12, %ymm4
vpermd %ymm1, %ymm2, %ymm3
vpermd %ymm9, %ymm10, %ymm15
vpermd 0x7f(%r12), %ymm2, %ymm3  # iform=VPERMD_YMMqq_YMMqq_MEMqq
vpermd (%r8,%r9), %ymm12, %ymm4
vpsrlvd %xmm1, %xmm2, %xmm3
vpsrlvd %xmm9, %xmm10, %xmm15
vpsrlvd (%rax), %xmm2, %xmm3
vpsrlvd 0x10(%rsp), %xmm12, %xmm4
vpsrlvd %ymm1, %ymm2, %ymm3
vpsrlvd %ymm9, %ymm10, %ymm15
vpsrlvd -0x80(%rbp,%rcx,4), %ymm2, %ymm3
vpsrlvd 0x12345678(%r13,%r14,8), %ymm12, %ymm4
vpsrlvq %xmm1, %xmm2, %xmm3
vpsrlvq %xmm9, %xmm10, %xmm15
vpsrlvq 0x100(%rip), %xmm2, %xmm3
vpsrlvq (%eax,%ebx,2), %xmm12, %xmm4
vpsrlvq %ymm1, %ymm2, %ymm3
vpsrlvq %ymm9, %ymm10, %ymm15
vpsrlvq 0x7f(%r12), %ymm2, %ymm3
vpsrlvq (%r8,%r9), %ymm12, %ymm4
vpsravd %xmm1, %xmm2, %xmm3
vpsravd %xmm9, %xmm10, %xmm15
vpsravd (%rax), %xmm2, %xmm3
vpsravd 0x10(%rsp), %xmm12, %xmm4
vpsravd %ymm1, %ymm2, %ymm3
vpsravd %ymm9, %ymm10, %ymm15
vpsravd -0x80(%rbp,%rcx,4), %ymm2, %ymm3
vpsravd 0x12345678(%r13,%r14,8), %ymm12, %ymm4
vpsllvd %xmm1, %xmm2, %xmm3
vpsllvd %xmm9, %xmm10, %xmm15
vpsllvd 0x100(%rip), %xmm2, %xmm3
vpsllvd (%eax,%ebx,2), %xmm12, %xmm4
vpsllvd %ymm1, %ymm2, %ymm3
vpsllvd %ymm9, %ymm10, %ymm15
vpsllvd 0x7f(%r12), %ymm2, %ymm3
vpsllvd (%r8,%r9), %ymm12, %ymm4
vpsllvq %xmm1, %xmm2, %xmm3
vpsllvq %xmm9, %xmm10, %xmm15
vpsllvq (%rax), %xmm2, %xmm3
vpsllvq 0x10(%rsp), %xmm12, %xmm4
vpsllvq %ymm1, %ymm2, %ymm3
vpsllvq %ymm9, %ymm10, %ymm15
vpsllvq -0x80(%rbp,%rcx,4), %ymm2, %ymm3
vpsllvq 0x12345678(%r13,%r14,8), %ymm12, %ymm4
vpsllvq %ymm1, %ymm2, %ymm3  # iform=VPSLLVQ_YMMqq_YMMqq_YMMqq
vmaskmovps 0x100(%rip), %xmm1, %xmm2  # iform=VMASKMOVPS_XMMdq_XMMdq_MEMdq
vmaskmovps (%eax,%ebx,2), %ymm11, %ymm2
vmaskmovps %xmm1, %xmm2, 0x7f(%r12)  # iform=VMASKMOVPS_MEMdq_XMMdq_XMMdq
vmaskmovps %ymm1, %ymm12, (%r8,%r9)  # iform=VMASKMOVPS_MEMqq_YMMqq_YMMqq
vmaskmovpd (%rax), %xmm1, %xmm2  # iform=VMASKMOVPD_XMMdq_XMMdq_MEMdq
vmaskmovpd 0x10(%rsp), %ymm11, %ymm2
vmaskmovpd %xmm1, %xmm2, -0x80(%rbp,%rcx,4)  # iform=VMASKMOVPD_MEMdq_XMMdq_XMMdq
vmaskmovpd %ymm1, %ymm12, 0x12345678(%r13,%r14,8)  # iform=VMASKMOVPD_MEMqq_YMMqq_YMMqq
vpmaskmovd 0x100(%rip), %xmm1, %xmm2  # iform=VPMASKMOVD_XMMdq_XMMdq_MEMdq
vpmaskmovd (%eax,%ebx,2), %ymm11, %ymm2
vpmaskmovd %xmm1, %xmm2, 0x7f(%r12)  # iform=VPMASKMOVD_MEMdq_XMMdq_XMMdq
vpmaskmovd %ymm1, %ymm12, (%r8,%r9)  # iform=VPMASKMOVD_MEMqq_YMMqq_YMMqq
vpmaskmovq (%rax), %xmm1, %xmm2  # iform=VPMASKMOVQ_XMMdq_XMMdq_MEMdq
vpmaskmovq 0x10(%rsp), %ymm11, %ymm2
vpmaskmovq %xmm1, %xmm2, -0x80(%rbp,%rcx,4)  # iform=VPMASKMOVQ_MEMdq_XMMdq_XMMdq
vpmaskmovq %ymm1, %ymm12, 0x12345678(%r13,%r14,8)  # iform=VPMASKMOVQ_MEMqq_YMMqq_YMMqq
vtestps %xmm1, %xmm2
vtestps %xmm11, %xmm8
vtestps 0x100(%rip), %xmm3
vtestps %ymm1, %ymm2
vtestps %ymm11, %ymm8
vtestps (%eax,%ebx,2), %ymm3
vtestpd %xmm1, %xmm2
vtestpd %xmm11, %xmm8
vtestpd 0x7f(%r12), %xmm3
vtestpd %ymm1, %ymm2
vtestpd %ymm11, %ymm8
vtestpd (%r8,%r9), %ymm3
vptest %xmm1, %xmm2
vptest %xmm11, %xmm8
vptest (%rax), %xmm3
vptest %ymm1, %ymm2
vptest %ymm11, %ymm8
vptest 0x10(%rsp), %ymm3
vpabsb %xmm1, %xmm2
vpabsb %xmm11, %xmm8
vpabsb -0x80(%rbp,%rcx,4), %xmm3
vpabsb %ymm1, %ymm2
vpabsb %ymm11, %ymm8
vpabsb 0x12345678(%r13,%r14,8), %ymm3
vpabsw %xmm1, %xmm2
vpabsw %xmm11, %xmm8
vpabsw 0x100(%rip), %xmm3
vpabsw %ymm1, %ymm2
vpabsw %ymm11, %ymm8
vpabsw (%eax,%ebx,2), %ymm3
vpabsd %xmm1, %xmm2
vpabsd %xmm11, %xmm8
vpabsd 0x7f(%r12), %xmm3
vpabsd %ymm1, %ymm2
vpabsd %ymm11, %ymm8
vpabsd (%r8,%r9), %ymm3
vphminposuw %xmm1, %xmm2
vphminposuw %xmm11, %xmm8
vphminposuw (%rax), %xmm3
vptest %ymm1, %ymm2  # iform=VPTEST_YMMqq_YMMqq
vcvtph2ps %xmm1, %xmm2
vcvtph2ps %xmm11, %xmm8
vcvtph2ps 0x10(%rsp), %xmm3
vcvtph2ps %xmm1, %ymm2
vcvtph2ps %xmm11, %ymm8
vcvtph2ps -0x80(%rbp,%rcx,4), %ymm3
vcvtph2ps %xmm1, %ymm2  # iform=VCVTPH2PS_YMMqq_XMMdq
vcvtph2ps (%rax), %xmm2  # iform=VCVTPH2PS_XMMdq_MEMq
vbroadcastss %xmm1, %xmm2
vbroadcastss %xmm11, %xmm8
vbroadcastss 0x12345678(%r13,%r14,8), %xmm3
vbroadcastss %xmm1, %ymm2
vbroadcastss %xmm11, %ymm8
vbroadcastss 0x100(%rip), %ymm3
vbroadcastss (%rax), %ymm2  # iform=VBROADCASTSS_YMMqq_MEMd
vbroadcastss %xmm1, %xmm2  # iform=VBROADCASTSS_XMMdq_XMMdq
vbroadcastsd %xmm1, %ymm2
vbroadcastsd %xmm11, %ymm8
vbroadcastsd (%eax,%ebx,2), %ymm3
vbroadcastsd %xmm1, %ymm2  # iform=VBROADCASTSD_YMMqq_XMMdq
vbroadcastf128 0x7f(%r12), %ymm1  # iform=VBROADCASTF128_YMMqq_MEMdq
vbroadcasti128 (%r8,%r9), %ymm14  # iform=VBROADCASTI128_YMMqq_MEMdq
vpbroadcastb %xmm1, %xmm2
vpbroadcastb %xmm11, %xmm8
vpbroadcastb (%rax), %xmm3
vpbroadcastb %xmm1, %ymm2
vpbroadcastb %xmm11, %ymm8
vpbroadcastb 0x10(%rsp), %ymm3
vpbroadcastw %xmm1, %xmm2
vpbroadcastw %xmm11, %xmm8
vpbroadcastw -0x80(%rbp,%rcx,4), %xmm3
vpbroadcastw %xmm1, %ymm2
vpbroadcastw %xmm11, %ymm8
vpbroadcastw 0x12345678(%r13,%r14,8), %ymm3
vpbroadcastd %xmm1, %xmm2
vpbroadcastd %xmm11, %xmm8
vpbroadcastd 0x100(%rip), %xmm3
vpbroadcastd %xmm1, %ymm2
vpbroadcastd %xmm11, %ymm8
vpbroadcastd (%eax,%ebx,2), %ymm3
vpbroadcastq %xmm1, %xmm2
vpbroadcastq %xmm11, %xmm8
vpbroadcastq 0x7f(%r12), %xmm3
vpbroadcastq %xmm1, %ymm2
vpbroadcastq %xmm11, %ymm8
vpbroadcastq (%r8,%r9), %ymm3
vpbroadcastd %xmm1, %ymm2  # iform=VPBROADCASTD_YMMqq_XMMd
vpbroadcastb (%rdi), %xmm2  # iform=VPBROADCASTB_XMMdq_MEMb
vpmovsxbw %xmm1, %xmm2
vpmovsxbw %xmm11, %xmm8
vpmovsxbw (%rax), %xmm3
vpmovsxbw %xmm1, %ymm2
vpmovsxbw %xmm11, %ymm8
vpmovsxbw 0x10(%rsp), %ymm3
vpmovsxbd %xmm1, %xmm2
vpmovsxbd %xmm11, %xmm8
vpmovsxbd -0x80(%rbp,%rcx,4), %xmm3
vpmovsxbd %xmm1, %ymm2
vpmovsxbd %xmm11, %ymm8
vpmovsxbd 0x12345678(%r13,%r14,8), %ymm3
vpmovsxbq %xmm1, %xmm2
vpmovsxbq %xmm11, %xmm8
vpmovsxbq 0x100(%rip), %xmm3
vpmovsxbq %xmm1, %ymm2
vpmovsxbq %xmm11, %ymm8
vpmovsxbq (%eax,%ebx,2), %ymm3
vpmovsxwd %xmm1, %xmm2
vpmovsxwd %xmm11, %xmm8
vpmovsxwd 0x7f(%r12), %xmm3
vpmovsxwd %xmm1, %ymm2
vpmovsxwd %xmm11, %ymm8
vpmovsxwd (%r8,%r9), %ymm3
vpmovsxwq %xmm1, %xmm2
vpmovsxwq %xmm11, %xmm8
vpmovsxwq (%rax), %xmm3
vpmovsxwq %xmm1, %ymm2
vpmovsxwq %xmm11, %ymm8
vpmovsxwq 0x10(%rsp), %ymm3
vpmovsxdq %xmm1, %xmm2
vpmovsxdq %xmm11, %xmm8
vpmovsxdq -0x80(%rbp,%rcx,4), %xmm3
vpmovsxdq %xmm1, %ymm2
vpmovsxdq %xmm11, %ymm8
vpmovsxdq 0x12345678(%r13,%r14,8), %ymm3
vpmovzxbw %xmm1, %xmm2
vpmovzxbw %xmm11, %xmm8
vpmovzxbw 0x100(%rip), %xmm3
vpmovzxbw %xmm1, %ymm2
vpmovzxbw %xmm11, %ymm8
vpmovzxbw (%eax,%ebx,2), %ymm3
vpmovzxbd %xmm1, %xmm2
vpmovzxbd %xmm11, %xmm8
vpmovzxbd 0x7f(%r12), %xmm3
vpmovzxbd %xmm1, %ymm2
vpmovzxbd %xmm11, %ymm8
vpmovzxbd (%r8,%r9), %ymm3
vpmovzxbq %xmm1, %xmm2
vpmovzxbq %xmm11, %xmm8
vpmovzxbq (%rax), %xmm3
vpmovzxbq %xmm1, %ymm2
vpmovzxbq %xmm11, %ymm8
vpmovzxbq 0x10(%rsp), %ymm3
vpmovzxwd %xmm1, %xmm2
vpmovzxwd %xmm11, %xmm8
vpmovzxwd -0x80(%rbp,%rcx,4), %xmm3
vpmovzxwd %xmm1, %ymm2
vpmovzxwd %xmm11, %ymm8
vpmovzxwd 0x12345678(%r13,%r14,8), %ymm3
vpmovzxwq %xmm1, %xmm2
vpmovzxwq %xmm11, %xmm8
vpmovzxwq 0x100(%rip), %xmm3
vpmovzxwq %xmm1, %ymm2
vpmovzxwq %xmm11, %ymm8
vpmovzxwq (%eax,%ebx,2), %ymm3
vpmovzxdq %xmm1, %xmm2
vpmovzxdq %xmm11, %xmm8
vpmovzxdq 0x7f(%r12), %xmm3
vpmovzxdq %xmm1, %ymm2
vpmovzxdq %xmm11, %ymm8
vpmovzxdq (%r8,%r9), %ymm3
vpmovzxbq %xmm1, %ymm2  # iform=VPMOVZXBQ_YMMqq_XMMd
vpmovsxwd (%rax), %xmm2  # iform=VPMOVSXWD_XMMdq_MEMq
vmovntdqa (%rax), %xmm1  # iform=VMOVNTDQA_XMMdq_MEMdq
vmovntdqa 0x10(%rsp), %ymm9  # iform=VMOVNTDQA_YMMqq_MEMqq
vpgatherdd %xmm3, (%rax,%xmm2,1), %xmm1  # iform=VPGATHERDD_XMMu32_MEMdq_XMMi32_VL128
vpgatherdd %xmm8, 0x8(%rsp,%xmm12,2), %xmm3
vpgatherdd %xmm11, -0x40(%rbp,%xmm7,4), %xmm10
vpgatherdd %xmm1, 0x1000(%r13,%xmm15,8), %xmm5  # iform=VPGATHERDD_XMMu32_MEMdq_XMMi32_VL128
vpgatherdd %xmm5, 0x10(,%xmm0,4), %xmm14
vpgatherdd %xmm13, (%eax,%xmm9,8), %xmm6  # iform=VPGATHERDD_XMMu32_MEMdq_XMMi32_VL128
vpgatherdd %xmm2, 0x7f(%r12d,%xmm4,2), %xmm11
vpgatherdd %ymm3, (%rax,%ymm2,1), %ymm1  # iform=VPGATHERDD_YMMu32_MEMqq_YMMi32_VL256
vpgatherdd %ymm8, 0x8(%rsp,%ymm12,2), %ymm3
vpgatherdd %ymm11, -0x40(%rbp,%ymm7,4), %ymm10
vpgatherdd %ymm1, 0x1000(%r13,%ymm15,8), %ymm5  # iform=VPGATHERDD_YMMu32_MEMqq_YMMi32_VL256
vpgatherdd %ymm5, 0x10(,%ymm0,4), %ymm14
vpgatherdd %ymm13, (%eax,%ymm9,8), %ymm6  # iform=VPGATHERDD_YMMu32_MEMqq_YMMi32_VL256
vpgatherdd %ymm2, 0x7f(%r12d,%ymm4,2), %ymm11
vpgatherdq %xmm3, (%rax,%xmm2,1), %xmm1  # iform=VPGATHERDQ_XMMu64_MEMdq_XMMi64_VL128
vpgatherdq %xmm8, 0x8(%rsp,%xmm12,2), %xmm3
vpgatherdq %xmm11, -0x40(%rbp,%xmm7,4), %xmm10
vpgatherdq %xmm1, 0x1000(%r13,%xmm15,8), %xmm5  # iform=VPGATHERDQ_XMMu64_MEMdq_XMMi64_VL128
vpgatherdq %xmm5, 0x10(,%xmm0,4), %xmm14
vpgatherdq %xmm13, (%eax,%xmm9,8), %xmm6  # iform=VPGATHERDQ_XMMu64_MEMdq_XMMi64_VL128
vpgatherdq %xmm2, 0x7f(%r12d,%xmm4,2), %xmm11
vpgatherdq %ymm3, (%rax,%xmm2,1), %ymm1  # iform=VPGATHERDQ_YMMu64_MEMqq_YMMi64_VL256
vpgatherdq %ymm8, 0x8(%rsp,%xmm12,2), %ymm3
vpgatherdq %ymm11, -0x40(%rbp,%xmm7,4), %ymm10
vpgatherdq %ymm1, 0x1000(%r13,%xmm15,8), %ymm5  # iform=VPGATHERDQ_YMMu64_MEMqq_YMMi64_VL256
vpgatherdq %ymm5, 0x10(,%xmm0,4), %ymm14
vpgatherdq %ymm13, (%eax,%xmm9,8), %ymm6  # iform=VPGATHERDQ_YMMu64_MEMqq_YMMi64_VL256
vpgatherdq %ymm2, 0x7f(%r12d,%xmm4,2), %ymm11
vpgatherqd %xmm3, (%rax,%xmm2,1), %xmm1  # iform=VPGATHERQD_XMMu32_MEMq_XMMi32_VL128
vpgatherqd %xmm8, 0x8(%rsp,%xmm12,2), %xmm3
vpgatherqd %xmm11, -0x40(%rbp,%xmm7,4), %xmm10
vpgatherqd %xmm1, 0x1000(%r13,%xmm15,8), %xmm5  # iform=VPGATHERQD_XMMu32_MEMq_XMMi32_VL128
vpgatherqd %xmm5, 0x10(,%xmm0,4), %xmm14
vpgatherqd %xmm13, (%eax,%xmm9,8), %xmm6  # iform=VPGATHERQD_XMMu32_MEMq_XMMi32_VL128
vpgatherqd %xmm2, 0x7f(%r12d,%xmm4,2), %xmm11
vpgatherqd %xmm3, (%rax,%ymm2,1), %xmm1  # iform=VPGATHERQD_XMMu32_MEMdq_XMMi32_VL256
vpgatherqd %xmm8, 0x8(%rsp,%ymm12,2), %xmm3
vpgatherqd %xmm11, -0x40(%rbp,%ymm7,4), %xmm10
vpgatherqd %xmm1, 0x1000(%r13,%ymm15,8), %xmm5  # iform=VPGATHERQD_XMMu32_MEMdq_XMMi32_VL256
vpgatherqd %xmm5, 0x10(,%ymm0,4), %xmm14
vpgatherqd %xmm13, (%eax,%ymm9,8), %xmm6  # iform=VPGATHERQD_XMMu32_MEMdq_XMMi32_VL256
vpgatherqd %xmm2, 0x7f(%r12d,%ymm4,2), %xmm11
vpgatherqq %xmm3, (%rax,%xmm2,1), %xmm1  # iform=VPGATHERQQ_XMMu64_MEMdq_XMMi64_VL128
vpgatherqq %xmm8, 0x8(%rsp,%xmm12,2), %xmm3
vpgatherqq %xmm11, -0x40(%rbp,%xmm7,4), %xmm10
vpgatherqq %xmm1, 0x1000(%r13,%xmm15,8), %xmm5  # iform=VPGATHERQQ_XMMu64_MEMdq_XMMi64_VL128
vpgatherqq %xmm5, 0x10(,%xmm0,4), %xmm14
vpgatherqq %xmm13, (%eax,%xmm9,8), %xmm6  # iform=VPGATHERQQ_XMMu64_MEMdq_XMMi64_VL128
vpgatherqq %xmm2, 0x7f(%r12d,%xmm4,2), %xmm11
vpgatherqq %ymm3, (%rax,%ymm2,1), %ymm1  # iform=VPGATHERQQ_YMMu64_MEMqq_YMMi64_VL256
vpgatherqq %ymm8, 0x8(%rsp,%ymm12,2), %ymm3
vpgatherqq %ymm11, -0x40(%rbp,%ymm7,4), %ymm10
vpgatherqq %ymm1, 0x1000(%r13,%ymm15,8), %ymm5  # iform=VPGATHERQQ_YMMu64_MEMqq_YMMi64_VL256
vpgatherqq %ymm5, 0x10(,%ymm0,4), %ymm14
vpgatherqq %ymm13, (%eax,%ymm9,8), %ymm6  # iform=VPGATHERQQ_YMMu64_MEMqq_YMMi64_VL256
vpgatherqq %ymm2, 0x7f(%r12d,%ymm4,2), %ymm11
vgatherdps %xmm3, (%rax,%xmm2,1), %xmm1  # iform=VGATHERDPS_XMMf32_MEMdq_XMMi32_VL128
vgatherdps %xmm8, 0x8(%rsp,%xmm12,2), %xmm3
vgatherdps %xmm11, -0x40(%rbp,%xmm7,4), %xmm10
vgatherdps %xmm1, 0x1000(%r13,%xmm15,8), %xmm5  # iform=VGATHERDPS_XMMf32_MEMdq_XMMi32_VL128
vgatherdps %xmm5, 0x10(,%xmm0,4), %xmm14
vgatherdps %xmm13, (%eax,%xmm9,8), %xmm6  # iform=VGATHERDPS_XMMf32_MEMdq_XMMi32_VL128
vgatherdps %xmm2, 0x7f(%r12d,%xmm4,2), %xmm11
vgatherdps %ymm3, (%rax,%ymm2,1), %ymm1  # iform=VGATHERDPS_YMMf32_MEMqq_YMMi32_VL256
vgatherdps %ymm8, 0x8(%rsp,%ymm12,2), %ymm3
vgatherdps %ymm11, -0x40(%rbp,%ymm7,4), %ymm10
vgatherdps %ymm1, 0x1000(%r13,%ymm15,8), %ymm5  # iform=VGATHERDPS_YMMf32_MEMqq_YMMi32_VL256
vgatherdps %ymm5, 0x10(,%ymm0,4), %ymm14
vgatherdps %ymm13, (%eax,%ymm9,8), %ymm6  # iform=VGATHERDPS_YMMf32_MEMqq_YMMi32_VL256
vgatherdps %ymm2, 0x7f(%r12d,%ymm4,2), %ymm11
vgatherdpd %xmm3, (%rax,%xmm2,1), %xmm1  # iform=VGATHERDPD_XMMf64_MEMdq_XMMi64_VL128
vgatherdpd %xmm8, 0x8(%rsp,%xmm12,2), %xmm3
vgatherdpd %xmm11, -0x40(%rbp,%xmm7,4), %xmm10
vgatherdpd %xmm1, 0x1000(%r13,%xmm15,8), %xmm5  # iform=VGATHERDPD_XMMf64_MEMdq_XMMi64_VL128
vgatherdpd %xmm5, 0x10(,%xmm0,4), %xmm14
vgatherdpd %xmm13, (%eax,%xmm9,8), %xmm6  # iform=VGATHERDPD_XMMf64_MEMdq_XMMi64_VL128
vgatherdpd %xmm2, 0x7f(%r12d,%xmm4,2), %xmm11
vgatherdpd %ymm3, (%rax,%xmm2,1), %ymm1  # iform=VGATHERDPD_YMMf64_MEMqq_YMMi64_VL256
vgatherdpd %ymm8, 0x8(%rsp,%xmm12,2), %ymm3
vgatherdpd %ymm11, -0x40(%rbp,%xmm7,4), %ymm10
vgatherdpd %ymm1, 0x1000(%r13,%xmm15,8), %ymm5  # iform=VGATHERDPD_YMMf64_MEMqq_YMMi64_VL256
vgatherdpd %ymm5, 0x10(,%xmm0,4), %ymm14
vgatherdpd %ymm13, (%eax,%xmm9,8), %ymm6  # iform=VGATHERDPD_YMMf64_MEMqq_YMMi64_VL256
vgatherdpd %ymm2, 0x7f(%r12d,%xmm4,2), %ymm11
vgatherqps %xmm3, (%rax,%xmm2,1), %xmm1  # iform=VGATHERQPS_XMMf32_MEMq_XMMi32_VL128
vgatherqps %xmm8, 0x8(%rsp,%xmm12,2), %xmm3
vgatherqps %xmm11, -0x40(%rbp,%xmm7,4), %xmm10
vgatherqps %xmm1, 0x1000(%r13,%xmm15,8), %xmm5  # iform=VGATHERQPS_XMMf32_MEMq_XMMi32_VL128
vgatherqps %xmm5, 0x10(,%xmm0,4), %xmm14
vgatherqps %xmm13, (%eax,%xmm9,8), %xmm6  # iform=VGATHERQPS_XMMf32_MEMq_XMMi32_VL128
vgatherqps %xmm2, 0x7f(%r12d,%xmm4,2), %xmm11
vgatherqps %xmm3, (%rax,%ymm2,1), %xmm1  # iform=VGATHERQPS_XMMf32_MEMdq_XMMi32_VL256
vgatherqps %xmm8, 0x8(%rsp,%ymm12,2), %xmm3
vgatherqps %xmm11, -0x40(%rbp,%ymm7,4), %xmm10
vgatherqps %xmm1, 0x1000(%r13,%ymm15,8), %xmm5  # iform=VGATHERQPS_XMMf32_MEMdq_XMMi32_VL256
vgatherqps %xmm5, 0x10(,%ymm0,4), %xmm14
vgatherqps %xmm13, (%eax,%ymm9,8), %xmm6  # iform=VGATHERQPS_XMMf32_MEMdq_XMMi32_VL256
vgatherqps %xmm2, 0x7f(%r12d,%ymm4,2), %xmm11
vgatherqpd %xmm3, (%rax,%xmm2,1), %xmm1  # iform=VGATHERQPD_XMMf64_MEMdq_XMMi64_VL128
vgatherqpd %xmm8, 0x8(%rsp,%xmm12,2), %xmm3
vgatherqpd %xmm11, -0x40(%rbp,%xmm7,4), %xmm10
vgatherqpd %xmm1, 0x1000(%r13,%xmm15,8), %xmm5  # iform=VGATHERQPD_XMMf64_MEMdq_XMMi64_VL128
vgatherqpd %xmm5, 0x10(,%xmm0,4), %xmm14
vgatherqpd %xmm13, (%eax,%xmm9,8), %xmm6  # iform=VGATHERQPD_XMMf64_MEMdq_XMMi64_VL128
vgatherqpd %xmm2, 0x7f(%r12d,%xmm4,2), %xmm11
vgatherqpd %ymm3, (%rax,%ymm2,1), %ymm1  # iform=VGATHERQPD_YMMf64_MEMqq_YMMi64_VL256
vgatherqpd %ymm8, 0x8(%rsp,%ymm12,2), %ymm3
vgatherqpd %ymm11, -0x40(%rbp,%ymm7,4), %ymm10
vgatherqpd %ymm1, 0x1000(%r13,%ymm15,8), %ymm5  # iform=VGATHERQPD_YMMf64_MEMqq_YMMi64_VL256
vgatherqpd %ymm5, 0x10(,%ymm0,4), %ymm14
vgatherqpd %ymm13, (%eax,%ymm9,8), %ymm6  # iform=VGATHERQPD_YMMf64_MEMqq_YMMi64_VL256
vgatherqpd %ymm2, 0x7f(%r12d,%ymm4,2), %ymm11
vfmadd132ps %xmm1, %xmm2, %xmm3
vfmadd132ps %xmm9, %xmm10, %xmm15
vfmadd132ps -0x80(%rbp,%rcx,4), %xmm2, %xmm3
vfmadd132ps 0x12345678(%r13,%r14,8), %xmm12, %xmm4
vfmadd132ps %ymm1, %ymm2, %ymm3
vfmadd132ps %ymm9, %ymm10, %ymm15
vfmadd132ps 0x100(%rip), %ymm2, %ymm3
vfmadd132ps (%eax,%ebx,2), %ymm12, %ymm4
vfmadd132pd %xmm1, %xmm2, %xmm3
vfmadd132pd %xmm9, %xmm10, %xmm15
vfmadd132pd 0x7f(%r12), %xmm2, %xmm3
vfmadd132pd (%r8,%r9), %xmm12, %xmm4
vfmadd132pd %ymm1, %ymm2, %ymm3
vfmadd132pd %ymm9, %ymm10, %ymm15
vfmadd132pd (%rax), %ymm2, %ymm3
vfmadd132pd 0x10(%rsp), %ymm12, %ymm4
vfmadd132ss %xmm1, %xmm2, %xmm3
vfmadd132ss %xmm9, %xmm12, %xmm15
vfmadd132ss -0x80(%rbp,%rcx,4), %xmm2, %xmm3
vfmadd132sd %xmm1, %xmm2, %xmm3
vfmadd132sd %xmm9, %xmm12, %xmm15
vfmadd132sd 0x12345678(%r13,%r14,8), %xmm2, %xmm3
vfmsub132ps %xmm1, %xmm2, %xmm3
vfmsub132ps %xmm9, %xmm10, %xmm15
vfmsub132ps 0x100(%rip), %xmm2, %xmm3
vfmsub132ps (%eax,%ebx,2), %xmm12, %xmm4
vfmsub132ps %ymm1, %ymm2, %ymm3
vfmsub132ps %ymm9, %ymm10, %ymm15
vfmsub132ps 0x7f(%r12), %ymm2, %ymm3
vfmsub132ps (%r8,%r9), %ymm12, %ymm4
vfmsub132pd %xmm1, %xmm2, %xmm3
vfmsub132pd %xmm9, %xmm10, %xmm15
vfmsub132pd (%rax), %xmm2, %xmm3
vfmsub132pd 0x10(%rsp), %xmm12, %xmm4
vfmsub132pd %ymm1, %ymm2, %ymm3
vfmsub132pd %ymm9, %ymm10, %ymm15
vfmsub132pd -0x80(%rbp,%rcx,4), %ymm2, %ymm3
vfmsub132pd 0x12345678(%r13,%r14,8), %ymm12, %ymm4
vfmsub132ss %xmm1, %xmm2, %xmm3
vfmsub132ss %xmm9, %xmm12, %xmm15
vfmsub132ss 0x100(%rip), %xmm2, %xmm3
vfmsub132sd %xmm1, %xmm2, %xmm3
vfmsub132sd %xmm9, %xmm12, %xmm15
vfmsub132sd (%eax,%ebx,2), %xmm2, %xmm3
vfnmadd132ps %xmm1, %xmm2, %xmm3
vfnmadd132ps %xmm9, %xmm10, %xmm15
vfnmadd132ps 0x7f(%r12), %xmm2, %xmm3
vfnmadd132ps (%r8,%r9), %xmm12, %xmm4
vfnmadd132ps %ymm1, %ymm2, %ymm3
vfnmadd132ps %ymm9, %ymm10, %ymm15
vfnmadd132ps (%rax), %ymm2, %ymm3
vfnmadd132ps 0x10(%rsp), %ymm12, %ymm4
vfnmadd132pd %xmm1, %xmm2, %xmm3
vfnmadd132pd %xmm9, %xmm10, %xmm15
vfnmadd132pd -0x80(%rbp,%rcx,4), %xmm2, %xmm3
vfnmadd132pd 0x12345678(%r13,%r14,8), %xmm12, %xmm4
vfnmadd132pd %ymm1, %ymm2, %ymm3
vfnmadd132pd %ymm9, %ymm10, %ymm15
vfnmadd132pd 0x100(%rip), %ymm2, %ymm3
vfnmadd132pd (%eax,%ebx,2), %ymm12, %ymm4
vfnmadd132ss %xmm1, %xmm2, %xmm3
vfnmadd132ss %xmm9, %xmm12, %xmm15
vfnmadd132ss 0x7f(%r12), %xmm2, %xmm3
vfnmadd132sd %xmm1, %xmm2, %xmm3
vfnmadd132sd %xmm9, %xmm12, %xmm15
vfnmadd132sd (%r8,%r9), %xmm2, %xmm3
vfnmsub132ps %xmm1, %xmm2, %xmm3
vfnmsub132ps %xmm9, %xmm10, %xmm15
vfnmsub132ps (%rax), %xmm2, %xmm3
vfnmsub132ps 0x10(%rsp), %xmm12, %xmm4
vfnmsub132ps %ymm1, %ymm2, %ymm3
vfnmsub132ps %ymm9, %ymm10, %ymm15
vfnmsub132ps -0x80(%rbp,%rcx,4), %ymm2, %ymm3
vfnmsub132ps 0x12345678(%r13,%r14,8), %ymm12, %ymm4
vfnmsub132pd %xmm1, %xmm2, %xmm3
vfnmsub132pd %xmm9, %xmm10, %xmm15
vfnmsub132pd 0x100(%rip), %xmm2, %xmm3
vfnmsub132pd (%eax,%ebx,2), %xmm12, %xmm4
vfnmsub132pd %ymm1, %ymm2, %ymm3
vfnmsub132pd %ymm9, %ymm10, %ymm15
vfnmsub132pd 0x7f(%r12), %ymm2, %ymm3
vfnmsub132pd (%r8,%r9), %ymm12, %ymm4
vfnmsub132ss %xmm1, %xmm2, %xmm3
vfnmsub132ss %xmm9, %xmm12, %xmm15
vfnmsub132ss (%rax), %xmm2, %xmm3
vfnmsub132sd %xmm1, %xmm2, %xmm3
vfnmsub132sd %xmm9, %xmm12, %xmm15
vfnmsub132sd 0x10(%rsp), %xmm2, %xmm3
vfmaddsub132ps %xmm1, %xmm2, %xmm3
vfmaddsub132ps %xmm9, %xmm10, %xmm15
vfmaddsub132ps -0x80(%rbp,%rcx,4), %xmm2, %xmm3
vfmaddsub132ps 0x12345678(%r13,%r14,8), %xmm12, %xmm4
vfmaddsub132ps %ymm1, %ymm2, %ymm3
vfmaddsub132ps %ymm9, %ymm10, %ymm15
vfmaddsub132ps 0x100(%rip), %ymm2, %ymm3
vfmaddsub132ps (%eax,%ebx,2), %ymm12, %ymm4
vfmaddsub132pd %xmm1, %xmm2, %xmm3
vfmaddsub132pd %xmm9, %xmm10, %xmm15
vfmaddsub132pd 0x7f(%r12), %xmm2, %xmm3
vfmaddsub132pd (%r8,%r9), %xmm12, %xmm4
vfmaddsub132pd %ymm1, %ymm2, %ymm3
vfmaddsub132pd %ymm9, %ymm10, %ymm15
vfmaddsub132pd (%rax), %ymm2, %ymm3
vfmaddsub132pd 0x10(%rsp), %ymm12, %ymm4
vfmsubadd132ps %xmm1, %xmm2, %xmm3
vfmsubadd132ps %xmm9, %xmm10, %xmm15
vfmsubadd132ps -0x80(%rbp,%rcx,4), %xmm2, %xmm3
vfmsubadd132ps 0x12345678(%r13,%r14,8), %xmm12, %xmm4
vfmsubadd132ps %ymm1, %ymm2, %ymm3
vfmsubadd132ps %ymm9, %ymm10, %ymm15
vfmsubadd132ps 0x100(%rip), %ymm2, %ymm3
vfmsubadd132ps (%eax,%ebx,2), %ymm12, %ymm4
vfmsubadd132pd %xmm1, %xmm2, %xmm3
vfmsubadd132pd %xmm9, %xmm10, %xmm15
vfmsubadd132pd 0x7f(%r12), %xmm2, %xmm3
vfmsubadd132pd (%r8,%r9), %xmm12, %xmm4
vfmsubadd132pd %ymm1, %ymm2, %ymm3
vfmsubadd132pd %ymm9, %ymm10, %ymm15
vfmsubadd132pd (%rax), %ymm2, %ymm3
vfmsubadd132pd 0x10(%rsp), %ymm12, %ymm4
vfmadd213ps %xmm1, %xmm2, %xmm3
vfmadd213ps %xmm9, %xmm10, %xmm15
vfmadd213ps -0x80(%rbp,%rcx,4), %xmm2, %xmm3
vfmadd213ps 0x12345678(%r13,%r14,8), %xmm12, %xmm4
vfmadd213ps %ymm1, %ymm2, %ymm3
vfmadd213ps %ymm9, %ymm10, %ymm15
vfmadd213ps 0x100(%rip), %ymm2, %ymm3
vfmadd213ps (%eax,%ebx,2), %ymm12, %ymm4
vfmadd213pd %xmm1, %xmm2, %xmm3
vfmadd213pd %xmm9, %xmm10, %xmm15
vfmadd213pd 0x7f(%r12), %xmm2, %xmm3
vfmadd213pd (%r8,%r9), %xmm12, %xmm4
vfmadd213pd %ymm1, %ymm2, %ymm3
vfmadd213pd %ymm9, %ymm10, %ymm15
vfmadd213pd (%rax), %ymm2, %ymm3
vfmadd213pd 0x10(%rsp), %ymm12, %ymm4
vfmadd213ss %xmm1, %xmm2, %xmm3
vfmadd213ss %xmm9, %xmm12, %xmm15
vfmadd213ss -0x80(%rbp,%rcx,4), %xmm2, %xmm3
vfmadd213sd %xmm1, %xmm2, %xmm3
vfmadd213sd %xmm9, %xmm12, %xmm15
vfmadd213sd 0x12345678(%r13,%r14,8), %xmm2, %xmm3
vfmsub213ps %xmm1, %xmm2, %xmm3
vfmsub213ps %xmm9, %xmm10, %xmm15
vfmsub213ps 0x100(%rip), %xmm2, %xmm3
vfmsub213ps (%eax,%ebx,2), %xmm12, %xmm4
vfmsub213ps %ymm1, %ymm2, %ymm3
vfmsub213ps %ymm9, %ymm10, %ymm15
vfmsub213ps 0x7f(%r12), %ymm2, %ymm3
vfmsub213ps (%r8,%r9), %ymm12, %ymm4
vfmsub213pd %xmm1, %xmm2, %xmm3
vfmsub213pd %xmm9, %xmm10, %xmm15
vfmsub213pd (%rax), %xmm2, %xmm3
vfmsub213pd 0x10(%rsp), %xmm12, %xmm4
vfmsub213pd %ymm1, %ymm2, %ymm3
vfmsub213pd %ymm9, %ymm10, %ymm15
vfmsub213pd -0x80(%rbp,%rcx,4), %ymm2, %ymm3
vfmsub213pd 0x12345678(%r13,%r14,8), %ymm12, %ymm4
vfmsub213ss %xmm1, %xmm2, %xmm3
vfmsub213ss %xmm9, %xmm12, %xmm15
vfmsub213ss 0x100(%rip), %xmm2, %xmm3
vfmsub213sd %xmm1, %xmm2, %xmm3
vfmsub213sd %xmm9, %xmm12, %xmm15
vfmsub213sd (%eax,%ebx,2), %xmm2, %xmm3
vfnmadd213ps %xmm1, %xmm2, %xmm3
vfnmadd213ps %xmm9, %xmm10, %xmm15
vfnmadd213ps 0x7f(%r12), %xmm2, %xmm3
vfnmadd213ps (%r8,%r9), %xmm12, %xmm4
vfnmadd213ps %ymm1, %ymm2, %ymm3
vfnmadd213ps %ymm9, %ymm10, %ymm15
vfnmadd213ps (%rax), %ymm2, %ymm3
vfnmadd213ps 0x10(%rsp), %ymm12, %ymm4
vfnmadd213pd %xmm1, %xmm2, %xmm3
vfnmadd213pd %xmm9, %xmm10, %xmm15
vfnmadd213pd -0x80(%rbp,%rcx,4), %xmm2, %xmm3
vfnmadd213pd 0x12345678(%r13,%r14,8), %xmm12, %xmm4
vfnmadd213pd %ymm1, %ymm2, %ymm3
vfnmadd213pd %ymm9, %ymm10, %ymm15
vfnmadd213pd 0x100(%rip), %ymm2, %ymm3
vfnmadd213pd (%eax,%ebx,2), %ymm12, %ymm4
vfnmadd213ss %xmm1, %xmm2, %xmm3
vfnmadd213ss %xmm9, %xmm12, %xmm15
vfnmadd213ss 0x7f(%r12), %xmm2, %xmm3
vfnmadd213sd %xmm1, %xmm2, %xmm3
vfnmadd213sd %xmm9, %xmm12, %xmm15
vfnmadd213sd (%r8,%r9), %xmm2, %xmm3
vfnmsub213ps %xmm1, %xmm2, %xmm3
vfnmsub213ps %xmm9, %xmm10, %xmm15
vfnmsub213ps (%rax), %xmm2, %xmm3
vfnmsub213ps 0x10(%rsp), %xmm12, %xmm4
vfnmsub213ps %ymm1, %ymm2, %ymm3
vfnmsub213ps %ymm9, %ymm10, %ymm15
vfnmsub213ps -0x80(%rbp,%rcx,4), %ymm2, %ymm3
vfnmsub213ps 0x12345678(%r13,%r14,8), %ymm12, %ymm4
vfnmsub213pd %xmm1, %xmm2, %xmm3
vfnmsub213pd %xmm9, %xmm10, %xmm15
vfnmsub213pd 0x100(%rip), %xmm2, %xmm3
vfnmsub213pd (%eax,%ebx,2), %xmm12, %xmm4
vfnmsub213pd %ymm1, %ymm2, %ymm3
vfnmsub213pd %ymm9, %ymm10, %ymm15
vfnmsub213pd 0x7f(%r12), %ymm2, %ymm3
vfnmsub213pd (%r8,%r9), %ymm12, %ymm4
vfnmsub213ss %xmm1, %xmm2, %xmm3
vfnmsub213ss %xmm9, %xmm12, %xmm15
vfnmsub213ss (%rax), %xmm2, %xmm3
vfnmsub213sd %xmm1, %xmm2, %xmm3
vfnmsub213sd %xmm9, %xmm12, %xmm15
vfnmsub213sd 0x10(%rsp), %xmm2, %xmm3
vfmaddsub213ps %xmm1, %xmm2, %xmm3
vfmaddsub213ps %xmm9, %xmm10, %xmm15
vfmaddsub213ps -0x80(%rbp,%rcx,4), %xmm2, %xmm3
vfmaddsub213ps 0x12345678(%r13,%r14,8), %xmm12, %xmm4
vfmaddsub213ps %ymm1, %ymm2, %ymm3
vfmaddsub213ps %ymm9, %ymm10, %ymm15
vfmaddsub213ps 0x100(%rip), %ymm2, %ymm3
vfmaddsub213ps (%eax,%ebx,2), %ymm12, %ymm4
vfmaddsub213pd %xmm1, %xmm2, %xmm3
vfmaddsub213pd %xmm9, %xmm10, %xmm15
vfmaddsub213pd 0x7f(%r12), %xmm2, %xmm3
vfmaddsub213pd (%r8,%r9), %xmm12, %xmm4
vfmaddsub213pd %ymm1, %ymm2, %ymm3
vfmaddsub213pd %ymm9, %ymm10, %ymm15
vfmaddsub213pd (%rax), %ymm2, %ymm3
vfmaddsub213pd 0x10(%rsp), %ymm12, %ymm4
vfmsubadd213ps %xmm1, %xmm2, %xmm3
vfmsubadd213ps %xmm9, %xmm10, %xmm15
vfmsubadd213ps -0x80(%rbp,%rcx,4), %xmm2, %xmm3
vfmsubadd213ps 0x12345678(%r13,%r14,8), %xmm12, %xmm4
vfmsubadd213ps %ymm1, %ymm2, %ymm3
vfmsubadd213ps %ymm9, %ymm10, %ymm15
vfmsubadd213ps 0x100(%rip), %ymm2, %ymm3
vfmsubadd213ps (%eax,%ebx,2), %ymm12, %ymm4
vfmsubadd213pd %xmm1, %xmm2, %xmm3
vfmsubadd213pd %xmm9, %xmm10, %xmm15
vfmsubadd213pd 0x7f(%r12), %xmm2, %xmm3
vfmsubadd213pd (%r8,%r9), %xmm12, %xmm4
vfmsubadd213pd %ymm1, %ymm2, %ymm3
vfmsubadd213pd %ymm9, %ymm10, %ymm15
vfmsubadd213pd (%rax), %ymm2, %ymm3
vfmsubadd213pd 0x10(%rsp), %ymm12, %ymm4
vfmadd231ps %xmm1, %xmm2, %xmm3
vfmadd231ps %xmm9, %xmm10, %xmm15
vfmadd231ps -0x80(%rbp,%rcx,4), %xmm2, %xmm3
vfmadd231ps 0x12345678(%r13,%r14,8), %xmm12, %xmm4
vfmadd231ps %ymm1, %ymm2, %ymm3
vfmadd231ps %ymm9, %ymm10, %ymm15
vfmadd231ps 0x100(%rip), %ymm2, %ymm3
vfmadd231ps (%eax,%ebx,2), %ymm12, %ymm4
vfmadd231pd %xmm1, %xmm2, %xmm3
vfmadd231pd %xmm9, %xmm10, %xmm15
vfmadd231pd 0x7f(%r12), %xmm2, %xmm3
vfmadd231pd (%r8,%r9), %xmm12, %xmm4
vfmadd231pd %ymm1, %ymm2, %ymm3
vfmadd231pd %ymm9, %ymm10, %ymm15
vfmadd231pd (%rax), %ymm2, %ymm3
vfmadd231pd 0x10(%rsp), %ymm12, %ymm4
vfmadd231ss %xmm1, %xmm2, %xmm3
vfmadd231ss %xmm9, %xmm12, %xmm15
vfmadd231ss -0x80(%rbp,%rcx,4), %xmm2, %xmm3
vfmadd231sd %xmm1, %xmm2, %xmm3
vfmadd231sd %xmm9, %xmm12, %xmm15
vfmadd231sd 0x12345678(%r13,%r14,8), %xmm2, %xmm3
vfmsub231ps %xmm1, %xmm2, %xmm3
vfmsub231ps %xmm9, %xmm10, %xmm15
vfmsub231ps 0x100(%rip), %xmm2, %xmm3
vfmsub231ps (%eax,%ebx,2), %xmm12, %xmm4
vfmsub231ps %ymm1, %ymm2, %ymm3
vfmsub231ps %ymm9, %ymm10, %ymm15
vfmsub231ps 0x7f(%r12), %ymm2, %ymm3
vfmsub231ps (%r8,%r9), %ymm12, %ymm4
vfmsub231pd %xmm1, %xmm2, %xmm3
vfmsub231pd %xmm9, %xmm10, %xmm15
vfmsub231pd (%rax), %xmm2, %xmm3
vfmsub231pd 0x10(%rsp), %xmm12, %xmm4
vfmsub231pd %ymm1, %ymm2, %ymm3
vfmsub231pd %ymm9, %ymm10, %ymm15
vfmsub231pd -0x80(%rbp,%rcx,4), %ymm2, %ymm3
vfmsub231pd 0x12345678(%r13,%r14,8), %ymm12, %ymm4
vfmsub231ss %xmm1, %xmm2, %xmm3
vfmsub231ss %xmm9, %xmm12, %xmm15
vfmsub231ss 0x100(%rip), %xmm2, %xmm3
vfmsub231sd %xmm1, %xmm2, %xmm3
vfmsub231sd %xmm9, %xmm12, %xmm15
vfmsub231sd (%eax,%ebx,2), %xmm2, %xmm3
vfnmadd231ps %xmm1, %xmm2, %xmm3
vfnmadd231ps %xmm9, %xmm10, %xmm15
vfnmadd231ps 0x7f(%r12), %xmm2, %xmm3
vfnmadd231ps (%r8,%r9), %xmm12, %xmm4
vfnmadd231ps %ymm1, %ymm2, %ymm3
vfnmadd231ps %ymm9, %ymm10, %ymm15
vfnmadd231ps (%rax), %ymm2, %ymm3
vfnmadd231ps 0x10(%rsp), %ymm12, %ymm4
vfnmadd231pd %xmm1, %xmm2, %xmm3
vfnmadd231pd %xmm9, %xmm10, %xmm15
vfnmadd231pd -0x80(%rbp,%rcx,4), %xmm2, %xmm3
vfnmadd231pd 0x12345678(%r13,%r14,8), %xmm12, %xmm4
vfnmadd231pd %ymm1, %ymm2, %ymm3
vfnmadd231pd %ymm9, %ymm10, %ymm15
vfnmadd231pd 0x100(%rip), %ymm2, %ymm3
vfnmadd231pd (%eax,%ebx,2), %ymm12, %ymm4
vfnmadd231ss %xmm1, %xmm2, %xmm3
vfnmadd231ss %xmm9, %xmm12, %xmm15
vfnmadd231ss 0x7f(%r12), %xmm2, %xmm3
vfnmadd231sd %xmm1, %xmm2, %xmm3
vfnmadd231sd %xmm9, %xmm12, %xmm15
vfnmadd231sd (%r8,%r9), %xmm2, %xmm3
vfnmsub231ps %xmm1, %xmm2, %xmm3
vfnmsub231ps %xmm9, %xmm10, %xmm15
vfnmsub231ps (%rax), %xmm2, %xmm3
vfnmsub231ps 0x10(%rsp), %xmm12, %xmm4
vfnmsub231ps %ymm1, %ymm2, %ymm3
vfnmsub231ps %ymm9, %ymm10, %ymm15
vfnmsub231ps -0x80(%rbp,%rcx,4), %ymm2, %ymm3
vfnmsub231ps 0x12345678(%r13,%r14,8), %ymm12, %ymm4
vfnmsub231pd %xmm1, %xmm2, %xmm3
vfnmsub231pd %xmm9, %xmm10, %xmm15
vfnmsub231pd 0x100(%rip), %xmm2, %xmm3
vfnmsub231pd (%eax,%ebx,2), %xmm12, %xmm4
vfnmsub231pd %ymm1, %ymm2, %ymm3
vfnmsub231pd %ymm9, %ymm10, %ymm15
vfnmsub231pd 0x7f(%r12), %ymm2, %ymm3
vfnmsub231pd (%r8,%r9), %ymm12, %ymm4
vfnmsub231ss %xmm1, %xmm2, %xmm3
vfnmsub231ss %xmm9, %xmm12, %xmm15
vfnmsub231ss (%rax), %xmm2, %xmm3
vfnmsub231sd %xmm1, %xmm2, %xmm3
vfnmsub231sd %xmm9, %xmm12, %xmm15
vfnmsub231sd 0x10(%rsp), %xmm2, %xmm3
vfmaddsub231ps %xmm1, %xmm2, %xmm3
vfmaddsub231ps %xmm9, %xmm10, %xmm15
vfmaddsub231ps -0x80(%rbp,%rcx,4), %xmm2, %xmm3
vfmaddsub231ps 0x12345678(%r13,%r14,8), %xmm12, %xmm4
vfmaddsub231ps %ymm1, %ymm2, %ymm3
vfmaddsub231ps %ymm9, %ymm10, %ymm15
vfmaddsub231ps 0x100(%rip), %ymm2, %ymm3
vfmaddsub231ps (%eax,%ebx,2), %ymm12, %ymm4
vfmaddsub231pd %xmm1, %xmm2, %xmm3
vfmaddsub231pd %xmm9, %xmm10, %xmm15
vfmaddsub231pd 0x7f(%r12), %xmm2, %xmm3
vfmaddsub231pd (%r8,%r9), %xmm12, %xmm4
vfmaddsub231pd %ymm1, %ymm2, %ymm3
vfmaddsub231pd %ymm9, %ymm10, %ymm15
vfmaddsub231pd (%rax), %ymm2, %ymm3
vfmaddsub231pd 0x10(%rsp), %ymm12, %ymm4
vfmsubadd231ps %xmm1, %xmm2, %xmm3
vfmsubadd231ps %xmm9, %xmm10, %xmm15
vfmsubadd231ps -0x80(%rbp,%rcx,4), %xmm2, %xmm3
vfmsubadd231ps 0x12345678(%r13,%r14,8), %xmm12, %xmm4
vfmsubadd231ps %ymm1, %ymm2, %ymm3
vfmsubadd231ps %ymm9, %ymm10, %ymm15
vfmsubadd231ps 0x100(%rip), %ymm2, %ymm3
vfmsubadd231ps (%eax,%ebx,2), %ymm12, %ymm4
vfmsubadd231pd %xmm1, %xmm2, %xmm3
vfmsubadd231pd %xmm9, %xmm10, %xmm15
vfmsubadd231pd 0x7f(%r12), %xmm2, %xmm3
vfmsubadd231pd (%r8,%r9), %xmm12, %xmm4
vfmsubadd231pd %ymm1, %ymm2, %ymm3
vfmsubadd231pd %ymm9, %ymm10, %ymm15
vfmsubadd231pd (%rax), %ymm2, %ymm3
vfmsubadd231pd 0x10(%rsp), %ymm12, %ymm4
vfmadd231ps %ymm1, %ymm2, %ymm3  # iform=VFMADD231PS_YMMqq_YMMqq_YMMqq
vfmadd231pd (%rax), %xmm2, %xmm3  # iform=VFMADD231PD_XMMdq_XMMdq_MEMdq
vfnmsub213sd %xmm1, %xmm2, %xmm3  # iform=VFNMSUB213SD_XMMdq_XMMq_XMMq
vfmadd132ss (%rax), %xmm2, %xmm3  # iform=VFMADD132SS_XMMdq_XMMd_MEMd
vfmsubadd132pd %ymm1, %ymm2, %ymm3  # iform=VFMSUBADD132PD_YMMqq_YMMqq_YMMqq
vaesenc %xmm1, %xmm2, %xmm3
vaesenc %xmm9, %xmm10, %xmm15
vaesenc -0x80(%rbp,%rcx,4), %xmm2, %xmm3
vaesenc 0x12345678(%r13,%r14,8), %xmm12, %xmm4
vaesenclast %xmm1, %xmm2, %xmm3
vaesenclast %xmm9, %xmm10, %xmm15
vaesenclast 0x100(%rip), %xmm2, %xmm3
vaesenclast (%eax,%ebx,2), %xmm12, %xmm4
vaesdec %xmm1, %xmm2, %xmm3
vaesdec %xmm9, %xmm10, %xmm15
vaesdec 0x7f(%r12), %xmm2, %xmm3
vaesdec (%r8,%r9), %xmm12, %xmm4
vaesdeclast %xmm1, %xmm2, %xmm3
vaesdeclast %xmm9, %xmm10, %xmm15
vaesdeclast (%rax), %xmm2, %xmm3
vaesdeclast 0x10(%rsp), %xmm12, %xmm4
vaesenc %xmm1, %xmm2, %xmm3  # iform=VAESENC_XMMdq_XMMdq_XMMdq
vaesimc %xmm1, %xmm2
vaesimc %xmm11, %xmm8
vaesimc -0x80(%rbp,%rcx,4), %xmm3
vaesimc (%rax), %xmm3  # iform=VAESIMC_XMMdq_MEMdq
andn %eax, %ebx, %ecx  # iform=ANDN_VGPR32d_VGPR32d_VGPR32d
andn %r13d, %r9d, %eax
andn 0x12345678(%r13,%r14,8), %ebx, %ecx
andn %rax, %rbx, %rcx  # iform=ANDN_VGPR64q_VGPR64q_VGPR64q
andn %r13, %r9, %rax
andn 0x100(%rip), %rbx, %rcx
pdep %eax, %ebx, %ecx  # iform=PDEP_VGPR32d_VGPR32d_VGPR32d
pdep %r13d, %r9d, %eax
pdep (%eax,%ebx,2), %ebx, %ecx
pdep %rax, %rbx, %rcx  # iform=PDEP_VGPR64q_VGPR64q_VGPR64q
pdep %r13, %r9, %rax
pdep 0x7f(%r12), %rbx, %rcx
pext %eax, %ebx, %ecx  # iform=PEXT_VGPR32d_VGPR32d_VGPR32d
pext %r13d, %r9d, %eax
pext (%r8,%r9), %ebx, %ecx
pext %rax, %rbx, %rcx  # iform=PEXT_VGPR64q_VGPR64q_VGPR64q
pext %r13, %r9, %rax
pext (%rax), %rbx, %rcx
mulx %eax, %ebx, %ecx  # iform=MULX_VGPR32d_VGPR32d_VGPR32d
mulx %r13d, %r9d, %eax
mulx 0x10(%rsp), %ebx, %ecx
mulx %rax, %rbx, %rcx  # iform=MULX_VGPR64q_VGPR64q_VGPR64q
mulx %r13, %r9, %rax
mulx -0x80(%rbp,%rcx,4), %rbx, %rcx
bzhi %eax, %ebx, %ecx  # iform=BZHI_VGPR32d_VGPR32d_VGPR32d
bzhi %eax, 0x12345678(%r13,%r14,8), %ecx  # iform=BZHI_VGPR32d_MEMd_VGPR32d
bzhi %rax, %rbx, %rcx  # iform=BZHI_VGPR64q_VGPR64q_VGPR64q
bzhi %rax, 0x100(%rip), %rcx  # iform=BZHI_VGPR64q_MEMq_VGPR64q
bextr %eax, %ebx, %ecx  # iform=BEXTR_VGPR32d_VGPR32d_VGPR32d
bextr %eax, (%eax,%ebx,2), %ecx  # iform=BEXTR_VGPR32d_MEMd_VGPR32d
bextr %rax, %rbx, %rcx  # iform=BEXTR_VGPR64q_VGPR64q_VGPR64q
bextr %rax, 0x7f(%r12), %rcx  # iform=BEXTR_VGPR64q_MEMq_VGPR64q
shlx %eax, %ebx, %ecx  # iform=SHLX_VGPR32d_VGPR32d_VGPR32d
shlx %eax, (%r8,%r9), %ecx  # iform=SHLX_VGPR32d_MEMd_VGPR32d
shlx %rax, %rbx, %rcx  # iform=SHLX_VGPR64q_VGPR64q_VGPR64q
shlx %rax, (%rax), %rcx  # iform=SHLX_VGPR64q_MEMq_VGPR64q
shrx %eax, %ebx, %ecx  # iform=SHRX_VGPR32d_VGPR32d_VGPR32d
shrx %eax, 0x10(%rsp), %ecx  # iform=SHRX_VGPR32d_MEMd_VGPR32d
shrx %rax, %rbx, %rcx  # iform=SHRX_VGPR64q_VGPR64q_VGPR64q
shrx %rax, -0x80(%rbp,%rcx,4), %rcx  # iform=SHRX_VGPR64q_MEMq_VGPR64q
sarx %eax, %ebx, %ecx  # iform=SARX_VGPR32d_VGPR32d_VGPR32d
sarx %eax, 0x12345678(%r13,%r14,8), %ecx  # iform=SARX_VGPR32d_MEMd_VGPR32d
sarx %rax, %rbx, %rcx  # iform=SARX_VGPR64q_VGPR64q_VGPR64q
sarx %rax, 0x100(%rip), %rcx  # iform=SARX_VGPR64q_MEMq_VGPR64q
blsr %eax, %ebx  # iform=BLSR_VGPR32d_VGPR32d
blsr (%eax,%ebx,2), %ecx  # iform=BLSR_VGPR32d_MEMd
blsr %rax, %rbx  # iform=BLSR_VGPR64q_VGPR64q
blsr 0x7f(%r12), %rcx  # iform=BLSR_VGPR64q_MEMq
blsmsk %eax, %ebx  # iform=BLSMSK_VGPR32d_VGPR32d
blsmsk (%r8,%r9), %ecx  # iform=BLSMSK_VGPR32d_MEMd
blsmsk %rax, %rbx  # iform=BLSMSK_VGPR64q_VGPR64q
blsmsk (%rax), %rcx  # iform=BLSMSK_VGPR64q_MEMq
blsi %eax, %ebx  # iform=BLSI_VGPR32d_VGPR32d
blsi 0x10(%rsp), %ecx  # iform=BLSI_VGPR32d_MEMd
blsi %rax, %rbx  # iform=BLSI_VGPR64q_VGPR64q
blsi -0x80(%rbp,%rcx,4), %rcx  # iform=BLSI_VGPR64q_MEMq
rorx $0x5, %eax, %ebx  # iform=RORX_VGPR32d_VGPR32d_IMMb
rorx $0x3f, %r10, %r11  # iform=RORX_VGPR64q_VGPR64q_IMMb
rorx $0x1, 0x12345678(%r13,%r14,8), %ecx  # iform=RORX_VGPR32d_MEMd_IMMb
rorx $0x2, 0x100(%rip), %rcx  # iform=RORX_VGPR64q_MEMq_IMMb
vpermq $0x1, %ymm1, %ymm2  # iform=VPERMQ_YMMqq_YMMqq_IMMb
vpermq $0xff, %ymm11, %ymm12
vpermq $0x2, (%eax,%ebx,2), %ymm3
vpermpd $0x1, %ymm1, %ymm2
vpermpd $0xff, %ymm11, %ymm12
vpermpd $0x2, 0x7f(%r12), %ymm3  # iform=VPERMPD_YMMqq_MEMqq_IMMb
vpblendd $0x1b, %xmm1, %xmm2, %xmm3  # iform=VPBLENDD_XMMdq_XMMdq_XMMdq_IMMb
vpblendd $0x80, %xmm9, %xmm10, %xmm15
vpblendd $0x3, (%r8,%r9), %xmm2, %xmm3
vpblendd $0x1b, %ymm1, %ymm2, %ymm3
vpblendd $0x80, %ymm9, %ymm10, %ymm15
vpblendd $0x3, (%rax), %ymm2, %ymm3
vpermilps $0x1, %xmm1, %xmm2
vpermilps $0xff, %xmm11, %xmm12
vpermilps $0x2, 0x10(%rsp), %xmm3
vpermilps $0x1, %ymm1, %ymm2  # iform=VPERMILPS_YMMqq_YMMqq_IMMb
vpermilps $0xff, %ymm11, %ymm12
vpermilps $0x2, -0x80(%rbp,%rcx,4), %ymm3
vpermilpd $0x1, %xmm1, %xmm2
vpermilpd $0xff, %xmm11, %xmm12
vpermilpd $0x2, 0x12345678(%r13,%r14,8), %xmm3
vpermilpd $0x1, %ymm1, %ymm2
vpermilpd $0xff, %ymm11, %ymm12
vpermilpd $0x2, 0x100(%rip), %ymm3
vperm2f128 $0x1b, %ymm1, %ymm2, %ymm3  # iform=VPERM2F128_YMMqq_YMMqq_YMMqq_IMMb
vperm2f128 $0x80, %ymm9, %ymm10, %ymm15
vperm2f128 $0x3, (%eax,%ebx,2), %ymm2, %ymm3
vperm2i128 $0x1b, %ymm1, %ymm2, %ymm3
vperm2i128 $0x80, %ymm9, %ymm10, %ymm15
vperm2i128 $0x3, 0x7f(%r12), %ymm2, %ymm3  # iform=VPERM2I128_YMMqq_YMMqq_MEMqq_IMMb
vroundps $0x1, %xmm1, %xmm2
vroundps $0xff, %xmm11, %xmm12
vroundps $0x2, (%r8,%r9), %xmm3
vroundps $0x1, %ymm1, %ymm2
vroundps $0xff, %ymm11, %ymm12
vroundps $0x2, (%rax), %ymm3
vroundpd $0x1, %xmm1, %xmm2
vroundpd $0xff, %xmm11, %xmm12
vroundpd $0x2, 0x10(%rsp), %xmm3
vroundpd $0x1, %ymm1, %ymm2
vroundpd $0xff, %ymm11, %ymm12
vroundpd $0x2, -0x80(%rbp,%rcx,4), %ymm3
vroundss $0x4, %xmm1, %xmm2, %xmm3  # iform=VROUNDSS_XMMdq_XMMdq_XMMd_IMMb
vroundss $0x9, 0x12345678(%r13,%r14,8), %xmm12, %xmm3  # iform=VROUNDSS_XMMdq_XMMdq_MEMd_IMMb
vroundsd $0x4, %xmm1, %xmm2, %xmm3  # iform=VROUNDSD_XMMdq_XMMdq_XMMq_IMMb
vroundsd $0x9, 0x100(%rip), %xmm12, %xmm3  # iform=VROUNDSD_XMMdq_XMMdq_MEMq_IMMb
vblendps $0x1b, %xmm1, %xmm2, %xmm3
vblendps $0x80, %xmm9, %xmm10, %xmm15
vblendps $0x3, (%eax,%ebx,2), %xmm2, %xmm3
vblendps $0x1b, %ymm1, %ymm2, %ymm3
vblendps $0x80, %ymm9, %ymm10, %ymm15
vblendps $0x3, 0x7f(%r12), %ymm2, %ymm3
vblendpd $0x1b, %xmm1, %xmm2, %xmm3
vblendpd $0x80, %xmm9, %xmm10, %xmm15
vblendpd $0x3, (%r8,%r9), %xmm2, %xmm3
vblendpd $0x1b, %ymm1, %ymm2, %ymm3
vblendpd $0x80, %ymm9, %ymm10, %ymm15
vblendpd $0x3, (%rax), %ymm2, %ymm3
vpblendw $0x1b, %xmm1, %xmm2, %xmm3
vpblendw $0x80, %xmm9, %xmm10, %xmm15
vpblendw $0x3, 0x10(%rsp), %xmm2, %xmm3
vpblendw $0x1b, %ymm1, %ymm2, %ymm3
vpblendw $0x80, %ymm9, %ymm10, %ymm15
vpblendw $0x3, -0x80(%rbp,%rcx,4), %ymm2, %ymm3
vpalignr $0x1b, %xmm1, %xmm2, %xmm3
vpalignr $0x80, %xmm9, %xmm10, %xmm15
vpalignr $0x3, 0x12345678(%r13,%r14,8), %xmm2, %xmm3
vpalignr $0x1b, %ymm1, %ymm2, %ymm3
vpalignr $0x80, %ymm9, %ymm10, %ymm15
vpalignr $0x3, 0x100(%rip), %ymm2, %ymm3
vdpps $0x1b, %xmm1, %xmm2, %xmm3
vdpps $0x80, %xmm9, %xmm10, %xmm15
vdpps $0x3, (%eax,%ebx,2), %xmm2, %xmm3
vdpps $0x1b, %ymm1, %ymm2, %ymm3
vdpps $0x80, %ymm9, %ymm10, %ymm15
vdpps $0x3, 0x7f(%r12), %ymm2, %ymm3
vmpsadbw $0x1b, %xmm1, %xmm2, %xmm3
vmpsadbw $0x80, %xmm9, %xmm10, %xmm15
vmpsadbw $0x3, (%r8,%r9), %xmm2, %xmm3
vmpsadbw $0x1b, %ymm1, %ymm2, %ymm3
vmpsadbw $0x80, %ymm9, %ymm10, %ymm15
vmpsadbw $0x3, (%rax), %ymm2, %ymm3
vdppd $0x1b, %xmm1, %xmm2, %xmm3
vdppd $0x80, %xmm9, %xmm10, %xmm15
vdppd $0x3, 0x10(%rsp), %xmm2, %xmm3
vpclmulqdq $0x1b, %xmm1, %xmm2, %xmm3
vpclmulqdq $0x80, %xmm9, %xmm10, %xmm15
vpclmulqdq $0x3, -0x80(%rbp,%rcx,4), %xmm2, %xmm3
vpclmulqdq $0x11, %xmm1, %xmm2, %xmm3  # iform=VPCLMULQDQ_XMMdq_XMMdq_XMMdq_IMMb
vpextrb $0x1, %xmm1, %eax  # iform=VPEXTRB_GPR32d_XMMdq_IMMb
vpextrb $0xf, %xmm9, 0x12345678(%r13,%r14,8)  # iform=VPEXTRB_MEMb_XMMdq_IMMb
vpextrw $0x7, %xmm1, 0x100(%rip)  # iform=VPEXTRW_MEMw_XMMdq_IMMb
vpextrd $0x3, %xmm1, %r9d  # iform=VPEXTRD_GPR32d_XMMdq_IMMb
vpextrd $0x1, %xmm1, (%eax,%ebx,2)  # iform=VPEXTRD_MEMd_XMMdq_IMMb
vpextrq $0x1, %xmm1, %rax  # iform=VPEXTRQ_GPR64q_XMMdq_IMMb
vpextrq $0x0, %xmm13, 0x7f(%r12)  # iform=VPEXTRQ_MEMq_XMMdq_IMMb
vextractps $0x2, %xmm1, %ecx  # iform=VEXTRACTPS_GPR32_XMMdq_IMMb
vextractps $0x1, %xmm1, (%r8,%r9)  # iform=VEXTRACTPS_MEMd_XMMdq_IMMb
vinsertf128 $0x1, %xmm1, %ymm2, %ymm3  # iform=VINSERTF128_YMMqq_YMMqq_XMMdq_IMMb
vinsertf128 $0x0, (%rax), %ymm12, %ymm3  # iform=VINSERTF128_YMMqq_YMMqq_MEMdq_IMMb
vextractf128 $0x1, %ymm1, %xmm2  # iform=VEXTRACTF128_XMMdq_YMMdq_IMMb
vextractf128 $0x1, %ymm11, 0x10(%rsp)  # iform=VEXTRACTF128_MEMdq_YMMdq_IMMb
vinserti128 $0x1, %xmm1, %ymm2, %ymm3  # iform=VINSERTI128_YMMqq_YMMqq_XMMdq_IMMb
vinserti128 $0x1, -0x80(%rbp,%rcx,4), %ymm2, %ymm3  # iform=VINSERTI128_YMMqq_YMMqq_MEMdq_IMMb
vextracti128 $0x1, %ymm1, %xmm2  # iform=VEXTRACTI128_XMMdq_YMMqq_IMMb
vextracti128 $0x0, %ymm1, 0x12345678(%r13,%r14,8)  # iform=VEXTRACTI128_MEMdq_YMMqq_IMMb
vcvtps2ph $0x4, %xmm1, %xmm2  # iform=VCVTPS2PH_XMMq_XMMdq_IMMb
vcvtps2ph $0x4, %ymm1, %xmm2  # iform=VCVTPS2PH_XMMdq_YMMqq_IMMb
vcvtps2ph $0x0, %xmm1, 0x100(%rip)  # iform=VCVTPS2PH_MEMq_XMMdq_IMMb
vcvtps2ph $0x0, %ymm1, (%eax,%ebx,2)  # iform=VCVTPS2PH_MEMdq_YMMqq_IMMb
vpinsrb $0x1, %eax, %xmm2, %xmm3  # iform=VPINSRB_XMMdq_XMMdq_GPR32d_IMMb
vpinsrb $0xf, 0x7f(%r12), %xmm2, %xmm3  # iform=VPINSRB_XMMdq_XMMdq_MEMb_IMMb
vpinsrd $0x1, %r10d, %xmm2, %xmm3  # iform=VPINSRD_XMMdq_XMMdq_GPR32d_IMMb
vpinsrd $0x3, (%r8,%r9), %xmm2, %xmm3  # iform=VPINSRD_XMMdq_XMMdq_MEMd_IMMb
vpinsrq $0x1, %rax, %xmm2, %xmm3  # iform=VPINSRQ_XMMdq_XMMdq_GPR64q_IMMb
vpinsrq $0x0, (%rax), %xmm12, %xmm3  # iform=VPINSRQ_XMMdq_XMMdq_MEMq_IMMb
vinsertps $0x10, %xmm1, %xmm2, %xmm3  # iform=VINSERTPS_XMMdq_XMMdq_XMMdq_IMMb
vinsertps $0x20, 0x10(%rsp), %xmm2, %xmm3  # iform=VINSERTPS_XMMdq_XMMdq_MEMd_IMMb
vpcmpestrm $0xc, %xmm1, %xmm2  # iform=VPCMPESTRM_XMMdq_XMMdq_IMMb
vpcmpestrm $0x1a, -0x80(%rbp,%rcx,4), %xmm12
vpcmpestri $0xc, %xmm1, %xmm2  # iform=VPCMPESTRI_XMMdq_XMMdq_IMMb
vpcmpestri $0x1a, 0x12345678(%r13,%r14,8), %xmm12
vpcmpistrm $0xc, %xmm1, %xmm2  # iform=VPCMPISTRM_XMMdq_XMMdq_IMMb
vpcmpistrm $0x1a, 0x100(%rip), %xmm12
vpcmpistri $0xc, %xmm1, %xmm2  # iform=VPCMPISTRI_XMMdq_XMMdq_IMMb
vpcmpistri $0x1a, (%eax,%ebx,2), %xmm12
vpcmpestriq $0xc, %xmm1, %xmm2  # iform=VPCMPESTRI_XMMdq_XMMdq_IMMb
vpcmpestrmq $0xc, (%rax), %xmm2  # iform=VPCMPESTRM_XMMdq_MEMdq_IMMb
vaeskeygenassist $0x1, %xmm1, %xmm2  # iform=VAESKEYGENASSIST_XMMdq_XMMdq_IMMb
vaeskeygenassist $0xff, %xmm11, %xmm12
vaeskeygenassist $0x2, 0x7f(%r12), %xmm3
vblendvps %xmm4, %xmm1, %xmm2, %xmm3
vblendvps %xmm15, (%r8,%r9), %xmm12, %xmm3
vblendvps %ymm4, %ymm1, %ymm2, %ymm3
vblendvps %ymm15, (%rax), %ymm12, %ymm3
vblendvpd %xmm4, %xmm1, %xmm2, %xmm3
vblendvpd %xmm15, 0x10(%rsp), %xmm12, %xmm3
vblendvpd %ymm4, %ymm1, %ymm2, %ymm3
vblendvpd %ymm15, -0x80(%rbp,%rcx,4), %ymm12, %ymm3
vpblendvb %xmm4, %xmm1, %xmm2, %xmm3
vpblendvb %xmm15, 0x12345678(%r13,%r14,8), %xmm12, %xmm3
vpblendvb %ymm4, %ymm1, %ymm2, %ymm3
vpblendvb %ymm15, 0x100(%rip), %ymm12, %ymm3
vblendvps %ymm4, %ymm1, %ymm2, %ymm3  # iform=VBLENDVPS_YMMqq_YMMqq_YMMqq_YMMqq
vpblendvb %xmm4, (%rax), %xmm2, %xmm3  # iform=VPBLENDVB_XMMdq_XMMdq_MEMdq_XMMdq
kshiftrb $0x1, %k1, %k2  # iform=KSHIFTRB_MASKmskw_MASKmskw_IMM8_AVX512
kshiftrw $0x2, %k1, %k2
kshiftrd $0x3, %k1, %k2
kshiftrq $0x4, %k1, %k2  # iform=KSHIFTRQ_MASKmskw_MASKmskw_IMM8_AVX512
kshiftlb $0x5, %k1, %k2
kshiftlw $0x6, %k1, %k2
kshiftld $0x7, %k1, %k2  # iform=KSHIFTLD_MASKmskw_MASKmskw_IMM8_AVX512
kshiftlq $0x8, %k1, %k2
vfmaddsubps %xmm4, %xmm1, %xmm2, %xmm3
vfmaddsubps %xmm4, (%eax,%ebx,2), %xmm2, %xmm3
vfmaddsubps 0x7f(%r12), %xmm1, %xmm12, %xmm3
vfmaddsubps %ymm4, %ymm1, %ymm2, %ymm3
vfmaddsubps %ymm4, (%r8,%r9), %ymm2, %ymm3
vfmaddsubps (%rax), %ymm1, %ymm12, %ymm3
vfmaddsubpd %xmm4, %xmm1, %xmm2, %xmm3
vfmaddsubpd %xmm4, 0x10(%rsp), %xmm2, %xmm3
vfmaddsubpd -0x80(%rbp,%rcx,4), %xmm1, %xmm12, %xmm3
vfmaddsubpd %ymm4, %ymm1, %ymm2, %ymm3
vfmaddsubpd %ymm4, 0x12345678(%r13,%r14,8), %ymm2, %ymm3
vfmaddsubpd 0x100(%rip), %ymm1, %ymm12, %ymm3
vfmsubaddps %xmm4, %xmm1, %xmm2, %xmm3
vfmsubaddps %xmm4, (%eax,%ebx,2), %xmm2, %xmm3
vfmsubaddps 0x7f(%r12), %xmm1, %xmm12, %xmm3
vfmsubaddps %ymm4, %ymm1, %ymm2, %ymm3
vfmsubaddps %ymm4, (%r8,%r9), %ymm2, %ymm3
vfmsubaddps (%rax), %ymm1, %ymm12, %ymm3
vfmsubaddpd %xmm4, %xmm1, %xmm2, %xmm3
vfmsubaddpd %xmm4, 0x10(%rsp), %xmm2, %xmm3
vfmsubaddpd -0x80(%rbp,%rcx,4), %xmm1, %xmm12, %xmm3
vfmsubaddpd %ymm4, %ymm1, %ymm2, %ymm3
vfmsubaddpd %ymm4, 0x12345678(%r13,%r14,8), %ymm2, %ymm3
vfmsubaddpd 0x100(%rip), %ymm1, %ymm12, %ymm3
vfmaddps %xmm4, %xmm1, %xmm2, %xmm3
vfmaddps %xmm4, (%eax,%ebx,2), %xmm2, %xmm3
vfmaddps 0x7f(%r12), %xmm1, %xmm12, %xmm3
vfmaddps %ymm4, %ymm1, %ymm2, %ymm3
vfmaddps %ymm4, (%r8,%r9), %ymm2, %ymm3
vfmaddps (%rax), %ymm1, %ymm12, %ymm3
vfmaddpd %xmm4, %xmm1, %xmm2, %xmm3
vfmaddpd %xmm4, 0x10(%rsp), %xmm2, %xmm3
vfmaddpd -0x80(%rbp,%rcx,4), %xmm1, %xmm12, %xmm3
vfmaddpd %ymm4, %ymm1, %ymm2, %ymm3
vfmaddpd %ymm4, 0x12345678(%r13,%r14,8), %ymm2, %ymm3
vfmaddpd 0x100(%rip), %ymm1, %ymm12, %ymm3
vfmaddss %xmm4, %xmm1, %xmm2, %xmm3
vfmaddss %xmm4, (%eax,%ebx,2), %xmm2, %xmm3
vfmaddss 0x7f(%r12), %xmm1, %xmm2, %xmm3
vfmaddsd %xmm4, %xmm1, %xmm2, %xmm3
vfmaddsd %xmm4, (%r8,%r9), %xmm2, %xmm3
vfmaddsd (%rax), %xmm1, %xmm2, %xmm3
vfmsubps %xmm4, %xmm1, %xmm2, %xmm3
vfmsubps %xmm4, 0x10(%rsp), %xmm2, %xmm3
vfmsubps -0x80(%rbp,%rcx,4), %xmm1, %xmm12, %xmm3
vfmsubps %ymm4, %ymm1, %ymm2, %ymm3
vfmsubps %ymm4, 0x12345678(%r13,%r14,8), %ymm2, %ymm3
vfmsubps 0x100(%rip), %ymm1, %ymm12, %ymm3
vfmsubpd %xmm4, %xmm1, %xmm2, %xmm3
vfmsubpd %xmm4, (%eax,%ebx,2), %xmm2, %xmm3
vfmsubpd 0x7f(%r12), %xmm1, %xmm12, %xmm3
vfmsubpd %ymm4, %ymm1, %ymm2, %ymm3
vfmsubpd %ymm4, (%r8,%r9), %ymm2, %ymm3
vfmsubpd (%rax), %ymm1, %ymm12, %ymm3
vfmsubss %xmm4, %xmm1, %xmm2, %xmm3
vfmsubss %xmm4, 0x10(%rsp), %xmm2, %xmm3
vfmsubss -0x80(%rbp,%rcx,4), %xmm1, %xmm2, %xmm3
vfmsubsd %xmm4, %xmm1, %xmm2, %xmm3
vfmsubsd %xmm4, 0x12345678(%r13,%r14,8), %xmm2, %xmm3
vfmsubsd 0x100(%rip), %xmm1, %xmm2, %xmm3
vfnmaddps %xmm4, %xmm1, %xmm2, %xmm3
vfnmaddps %xmm4, (%eax,%ebx,2), %xmm2, %xmm3
vfnmaddps 0x7f(%r12), %xmm1, %xmm12, %xmm3
vfnmaddps %ymm4, %ymm1, %ymm2, %ymm3
vfnmaddps %ymm4, (%r8,%r9), %ymm2, %ymm3
vfnmaddps (%rax), %ymm1, %ymm12, %ymm3
vfnmaddpd %xmm4, %xmm1, %xmm2, %xmm3
vfnmaddpd %xmm4, 0x10(%rsp), %xmm2, %xmm3
vfnmaddpd -0x80(%rbp,%rcx,4), %xmm1, %xmm12, %xmm3
vfnmaddpd %ymm4, %ymm1, %ymm2, %ymm3
vfnmaddpd %ymm4, 0x12345678(%r13,%r14,8), %ymm2, %ymm3
vfnmaddpd 0x100(%rip), %ymm1, %ymm12, %ymm3
vfnmaddss %xmm4, %xmm1, %xmm2, %xmm3
vfnmaddss %xmm4, (%eax,%ebx,2), %xmm2, %xmm3
vfnmaddss 0x7f(%r12), %xmm1, %xmm2, %xmm3
vfnmaddsd %xmm4, %xmm1, %xmm2, %xmm3
vfnmaddsd %xmm4, (%r8,%r9), %xmm2, %xmm3
vfnmaddsd (%rax), %xmm1, %xmm2, %xmm3
vfnmsubps %xmm4, %xmm1, %xmm2, %xmm3
vfnmsubps %xmm4, 0x10(%rsp), %xmm2, %xmm3
vfnmsubps -0x80(%rbp,%rcx,4), %xmm1, %xmm12, %xmm3
vfnmsubps %ymm4, %ymm1, %ymm2, %ymm3
vfnmsubps %ymm4, 0x12345678(%r13,%r14,8), %ymm2, %ymm3
vfnmsubps 0x100(%rip), %ymm1, %ymm12, %ymm3
vfnmsubpd %xmm4, %xmm1, %xmm2, %xmm3
vfnmsubpd %xmm4, (%eax,%ebx,2), %xmm2, %xmm3
vfnmsubpd 0x7f(%r12), %xmm1, %xmm12, %xmm3
vfnmsubpd %ymm4, %ymm1, %ymm2, %ymm3
vfnmsubpd %ymm4, (%r8,%r9), %ymm2, %ymm3
vfnmsubpd (%rax), %ymm1, %ymm12, %ymm3
vfnmsubss %xmm4, %xmm1, %xmm2, %xmm3
vfnmsubss %xmm4, 0x10(%rsp), %xmm2, %xmm3
vfnmsubss -0x80(%rbp,%rcx,4), %xmm1, %xmm2, %xmm3
vfnmsubsd %xmm4, %xmm1, %xmm2, %xmm3
vfnmsubsd %xmm4, 0x12345678(%r13,%r14,8), %xmm2, %xmm3
vfnmsubsd 0x100(%rip), %xmm1, %xmm2, %xmm3
vfmaddps %xmm4, %xmm1, %xmm2, %xmm3  # iform=VFMADDPS_XMMdq_XMMdq_XMMdq_XMMdq
vfmaddps %ymm4, (%rax), %ymm2, %ymm3  # iform=VFMADDPS_YMMqq_YMMqq_MEMqq_YMMqq
vfmaddps (%rax), %ymm4, %ymm2, %ymm3  # iform=VFMADDPS_YMMqq_YMMqq_YMMqq_MEMqq
vfnmsubsd %xmm4, (%rax), %xmm2, %xmm3  # iform=VFNMSUBSD_XMMdq_XMMdq_MEMq_XMMdq
vfnmsubsd (%rax), %xmm4, %xmm2, %xmm3  # iform=VFNMSUBSD_XMMdq_XMMdq_XMMdq_MEMq
vpermil2ps $0x1, %xmm4, %xmm1, %xmm2, %xmm3
vpermil2ps $0x2, %xmm4, (%eax,%ebx,2), %xmm2, %xmm3
vpermil2ps $0x3, 0x7f(%r12), %xmm1, %xmm2, %xmm3
vpermil2ps $0x1, %ymm4, %ymm1, %ymm2, %ymm3
vpermil2ps $0x2, %ymm4, (%r8,%r9), %ymm2, %ymm3
vpermil2ps $0x3, (%rax), %ymm1, %ymm2, %ymm3
vpermil2pd $0x1, %xmm4, %xmm1, %xmm2, %xmm3
vpermil2pd $0x2, %xmm4, 0x10(%rsp), %xmm2, %xmm3
vpermil2pd $0x3, -0x80(%rbp,%rcx,4), %xmm1, %xmm2, %xmm3
vpermil2pd $0x1, %ymm4, %ymm1, %ymm2, %ymm3
vpermil2pd $0x2, %ymm4, 0x12345678(%r13,%r14,8), %ymm2, %ymm3
vpermil2pd $0x3, 0x100(%rip), %ymm1, %ymm2, %ymm3
vpermil2ps $0x0, %xmm4, (%rax), %xmm2, %xmm3  # iform=VPERMIL2PS_XMMdq_XMMdq_MEMdq_XMMdq_IMMb
vaesenc %ymm1, %ymm2, %ymm3  # fail
vaesdeclast (%rax), %ymm2, %ymm3  # fail
vpclmulqdq $0x1, %ymm1, %ymm2, %ymm3  # fail
{vex} vpdpbusd %xmm1, %xmm2, %xmm3  # fail
vpdpbssd %xmm1, %xmm2, %xmm3  # fail
vgf2p8mulb %xmm1, %xmm2, %xmm3  # fail
vgf2p8affineqb $0x1, %xmm1, %xmm2, %xmm3  # fail
{vex} vpmadd52luq %xmm1, %xmm2, %xmm3  # fail
vbcstnesh2ps (%rax), %xmm1  # fail
{vex} vcvtneps2bf16 %xmm1, %xmm2  # fail
