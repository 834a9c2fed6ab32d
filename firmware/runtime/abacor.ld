/* Memory map of the calculator's microcontroller: ROM from its origin with
   the vector table first, RAM with the stack at its top. hardware.ld,
   generated from the emulator's tables, gives the regions rom and ram,
   points every interrupt handler that the program leaves undefined at
   __default_isr, and gives the place of the descriptor of the user's data
   (user_data_descriptor.h), which only the calculator's firmware has. */
OUTPUT_FORMAT("coff-h8300")
OUTPUT_ARCH(h8300)
ENTRY(_start)

INCLUDE hardware.ld

/* The stack grows down from the top of RAM; the variables must leave it at
   least 256 bytes. */
__stack_top = ORIGIN(ram) + LENGTH(ram);
__stack_limit = __stack_top - 256;

SECTIONS
{
	/* .vectors is the linker's own section for the function_vector
	   attribute, empty unless a program uses it; it must be placed. */
	.vects ORIGIN(rom) : { *(.vects) *(.vectors) } > rom
	.udesc __user_data_descriptor : { *(.udesc) } > rom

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

	/* What survives a reset: start-up neither copies nor clears it, and
	   it is not in the image. */
	.udata ORIGIN(ram) (NOLOAD) :
	{
		*(.udata)
		. = ALIGN(2);
	} > ram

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
ASSERT((SIZEOF(.vects) <= __user_data_descriptor - ORIGIN(rom)), "the vector table runs into the user data's descriptor");
