# One-byte-map forms that exist only outside 64-bit mode.
# sweep-mode: 32
# sweep-chip: ALL
	pusha
	popa
	aaa
	daa
	inc %eax
	dec %ecx
	push %cs
	les (%eax), %ebx
	bound %eax, (%ecx)
	into
