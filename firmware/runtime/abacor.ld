/* Memory map of the calculator's microcontroller: ROM from 0x0000 with the
   vector table first, RAM at 0xF780-0xFF7F with the stack at its top. */
OUTPUT_FORMAT("coff-h8300")
OUTPUT_ARCH(h8300)
ENTRY(_start)

MEMORY
{
	rom : ORIGIN = 0x0000, LENGTH = 0xEE00
	ram : ORIGIN = 0xF780, LENGTH = 0x0800
}

/* The stack grows down from the top of RAM; the variables must leave it at
   least 256 bytes. */
__stack_top = 0xFF80;
__stack_limit = 0xFE80;

SECTIONS
{
	/* .vectors is the linker's own section for the function_vector
	   attribute, empty unless a program uses it; it must be placed. */
	.vects 0x0000 : { *(.vects) *(.vectors) } > rom

	/* The copy and clear loops at start-up move words: every section
	   they touch starts and ends on an even address. */
	.text :
	{
		*(.text)
		*(.text.*)
		*(.rodata)
		*(.rodata.*)
		*(.strings)
		. = ALIGN(2);
	} > rom

	.data :
	{
		__data_start = .;
		*(.data)
		*(.data.*)
		. = ALIGN(2);
		__data_end = .;
	} > ram AT > rom
	__data_load = LOADADDR(.data);

	.bss :
	{
		__bss_start = .;
		*(.bss)
		*(COMMON)
		. = ALIGN(2);
		__bss_end = .;
	} > ram
}

/* The parentheses keep this linker from reading "__stack_limit," as one
   name. */
ASSERT((__bss_end <= __stack_limit), "variables leave less than 256 bytes of RAM for the stack");

/* Vectors the program leaves unclaimed. */
PROVIDE(_isr_irq0 = __default_isr);
PROVIDE(_isr_irq1 = __default_isr);
PROVIDE(_isr_irq2 = __default_isr);
PROVIDE(_isr_irq3 = __default_isr);
PROVIDE(_isr_irq4 = __default_isr);
PROVIDE(_isr_timer_a = __default_isr);
PROVIDE(_isr_timer_c = __default_isr);
PROVIDE(_isr_timer_fl = __default_isr);
PROVIDE(_isr_timer_fh = __default_isr);
PROVIDE(_isr_timer_g = __default_isr);
PROVIDE(_isr_ad = __default_isr);
PROVIDE(_isr_direct_transition = __default_isr);
