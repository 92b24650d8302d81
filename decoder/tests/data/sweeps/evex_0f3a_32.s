# EVEX 0F3A opcodes of the rest sweep in 32-bit mode: the doubleword extract and insert (whose
# quadword forms exist only in 64-bit mode) and a few of the other forms with 32-bit addressing.
# sweep-mode: 32
# sweep-chip: ALL
# sweep-text: intel att
# sweep-disp: 0

	{evex} vpextrd $0x1, %xmm1, %ecx                                 # iform=VPEXTRD_GPR32u32_XMMu32_IMM8_AVX512
	{evex} vpextrd $0x2, %xmm7, 0x8(%eax)                            # iform=VPEXTRD_MEMu32_XMMu32_IMM8_AVX512
	{evex} vpinsrd $0x1, %ecx, %xmm2, %xmm1                          # iform=VPINSRD_XMMu32_XMMu32_GPR32u32_IMM8_AVX512
	{evex} vpinsrd $0x3, 0x4(%esi,%edi,4), %xmm6, %xmm7              # iform=VPINSRD_XMMu32_XMMu32_MEMu32_IMM8_AVX512
	{evex} vpextrb $0x1, %xmm1, %ecx                                 # iform=VPEXTRB_GPR32u8_XMMu8_IMM8_AVX512
	{evex} {store} vpextrw $0x1, %xmm1, %ecx                         # iform=VPEXTRW_GPR32u16_XMMu16_IMM8_AVX512
	{evex} vextractps $0x1, %xmm1, 0x10(%ebx)                        # iform=VEXTRACTPS_MEMf32_XMMf32_IMM8_AVX512
	{evex} vinsertps $0x1, %xmm3, %xmm2, %xmm1                       # iform=VINSERTPS_XMMf32_XMMf32_XMMf32_IMM8_AVX512
	vpalignr $0x5, 0x40(%eax), %zmm2, %zmm1{%k1}                     # iform=VPALIGNR_ZMMu8_MASKmskw_ZMMu8_MEMu8_IMM8_AVX512
	vfpclasspd $0x3, 0x8(%eax){1to8}, %k2                            # iform=VFPCLASSPD_MASKmskw_MASKmskw_MEMf64_IMM8_AVX512_VL512
	vcvtps2ph $0x1, {sae}, %zmm1, %ymm2{%k1}                         # iform=VCVTPS2PH_YMMf16_MASKmskw_ZMMf32_IMM8_AVX512
