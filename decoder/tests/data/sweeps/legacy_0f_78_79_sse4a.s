# EXTRQ and INSERTQ (0F 78, 0F 79 with 66 or F2) in 64-bit mode, on a chip list that has them.
# sweep-mode: 64
# sweep-chip: ALL
# sweep-text: intel att
.intel_syntax noprefix
	extrq xmm1, 4, 8  # iform=EXTRQ_XMMq_IMMb_IMMb
	extrq xmm1, xmm2  # iform=EXTRQ_XMMq_XMMdq
	insertq xmm1, xmm2, 4, 8  # iform=INSERTQ_XMMq_XMMq_IMMb_IMMb
	insertq xmm1, xmm2  # iform=INSERTQ_XMMq_XMMdq
