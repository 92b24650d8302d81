# A sample in 16-bit mode.
# sweep-mode: 16
# sweep-chip: ALL
# sweep-text: intel att
	.code16
	add %ax, %bx
	mov (%bx,%si), %cx
	addl $1, 2(%bp,%di)
	push %ds
	lea 4(%bx), %ax
	int $0x21
