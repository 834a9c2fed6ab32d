/* Keyboard. The return lines wait on their interrupt inputs with every scan
   line driven low: for a key going down (falling edge) while no key is held,
   for one coming up (rising edge) while keys are held. On an edge the return
   lines go to their port pins and the matrix is scanned at once: a key not seen before
   counts there and then, in the interrupt handler, before anything else can
   happen to it. The keyboard then settles: it scans on every tick until
   SETTLE_SCANS scans in a row agree, and only then goes back to waiting for
   an edge. So contacts that bounce after a key counted, and a key that comes
   back before it was seen up, never count twice. */
#include "keyboard.h"

#include <interrupts.h>
#include <key_matrix.h>
#include <registers.h>

#include "tick.h"

#define SETTLE_SCANS 2

/* The return lines on their interrupt inputs: IRQ0 to IRQ4 (key_matrix.h). */
#define LINES_TO_IRQ_PMR1 (PMR1_IRQ1 | PMR1_IRQ2 | PMR1_IRQ3 | PMR1_IRQ4)
#define LINES_TO_IRQ_PMR2 PMR2_IRQ0
#define LINE_IRQ_ENABLES (IENR1_IEN0 | IENR1_IEN1 | IENR1_IEN2 | IENR1_IEN3 | IENR1_IEN4)
#define LINE_IRQ_REQUESTS (IRR1_IRRI0 | IRR1_IRRI1 | IRR1_IRRI2 | IRR1_IRRI3 | IRR1_IRRI4)
#define LINE_IRQ_RISING_EDGES (IEGR_IEG0 | IEGR_IEG1 | IEGR_IEG2 | IEGR_IEG3 | IEGR_IEG4)

/* A scan that found more than one key. */
#define SEVERAL_KEYS 0xFF

enum KeyboardState { WAITING_FOR_PRESS, WAITING_FOR_RELEASE, SETTLING };

/* Keys waiting to be taken: written by the interrupt handlers at `tail`,
   taken by the main program at `head`. Both count on freely, modulo 256,
   which QUEUE_SIZE divides; their difference is the number of keys
   waiting. Room for a line of typing while a long key works. */
#define QUEUE_SIZE 32
static volatile uint8_t queue[QUEUE_SIZE];
static volatile uint8_t queue_head;
static volatile uint8_t queue_tail;

static volatile uint8_t state;
static uint8_t held;          /* the key that counted last and has not been seen up since */
static uint8_t last_scan;
static uint8_t same_scans;

uint8_t keyboard_has_key(void)
{
    return queue_head != queue_tail;
}

uint8_t keyboard_take_key(void)
{
    uint8_t key;
    if (!keyboard_has_key())
        return NO_KEY;
    key = queue[queue_head % QUEUE_SIZE];
    ++queue_head;
    return key;
}

uint8_t keyboard_take_through(uint8_t key)
{
    uint8_t tail = queue_tail;
    uint8_t i;
    for (i = queue_head; i != tail; ++i)
        if (queue[i % QUEUE_SIZE] == key) {
            queue_head = (uint8_t)(i + 1);
            return 1;
        }
    return 0;
}

void keyboard_forget_keys(void)
{
    queue_head = queue_tail;
}

uint8_t keyboard_all_up(void)
{
    return state == WAITING_FOR_PRESS;
}

/* A single key that is not the one held counts: it is queued, and the main
   program's work on it starts (tick.h). A full queue drops it. */
static void count(uint8_t key)
{
    if (key == NO_KEY || key == SEVERAL_KEYS || key == held)
        return;
    held = key;
    if ((uint8_t)(queue_tail - queue_head) == QUEUE_SIZE)
        return;
    queue[queue_tail % QUEUE_SIZE] = key;
    ++queue_tail;
    tick_start(TICK_WORK);
}

/* Scan lines that are outputs drive low (PDR3 stays 0); the others float. */
static void drive_scan_lines(uint8_t scan_lines)
{
    PCR3 = scan_lines;
}

/* Bit r set: return line r reads low. */
static uint8_t low_return_lines(void)
{
    uint8_t levels = PDR1;
    uint8_t lines = 0;
    uint8_t line;
    for (line = 0; line < RETURN_LINES; ++line)
        if (!(levels & return_line_pin[line]))
            lines |= (uint8_t)(1 << line);
    return lines;
}

/* The key held, NO_KEY or SEVERAL_KEYS. The return lines must be on their port
   pins. The ground scan line comes first: a return line it pulls low reads low
   whatever scan line is driven, so the later scan lines leave that line out. */
static uint8_t scan(void)
{
    uint8_t found = NO_KEY;
    uint8_t grounded, lines, scan_line, line, key;

    if (low_return_lines() == 0)
        return NO_KEY;
    drive_scan_lines(0);
    grounded = low_return_lines();
    for (scan_line = 0; scan_line <= SCAN_LINES; ++scan_line) {
        if (scan_line == GROUND_SCAN_LINE) {
            lines = grounded;
        } else {
            drive_scan_lines((uint8_t)(1 << scan_line));
            lines = (uint8_t)(low_return_lines() & ~grounded);
        }
        for (line = 0; line < RETURN_LINES; ++line) {
            key = key_at[line][scan_line];
            if (!(lines & (1 << line)) || key == NO_KEY)
                continue;
            if (found != NO_KEY) {
                found = SEVERAL_KEYS;
                break;
            }
            found = key;
        }
    }
    drive_scan_lines(ALL_SCAN_LINES);
    return found;
}

/* The edge is chosen before the lines change hands. Going to the interrupt
   inputs, a line already pulled low falls: that interrupts at once when
   waiting for a press (a key went down meanwhile) and is ignored when waiting
   for a release. Going back to the port pins, a line held low rises, which
   the falling edge ignores. Request flags are cleared for tidiness only: a
   request is the interrupt controller's. */
static void lines_to_interrupts(uint8_t next_state)
{
    state = next_state;
    IEGR = next_state == WAITING_FOR_RELEASE ? LINE_IRQ_RISING_EDGES : 0;
    IRR1 &= (uint8_t)~LINE_IRQ_REQUESTS;
    PMR1 |= LINES_TO_IRQ_PMR1;
    PMR2 |= LINES_TO_IRQ_PMR2;
    IENR1 |= LINE_IRQ_ENABLES;
}

static void lines_to_port_pins(void)
{
    IENR1 &= (uint8_t)~LINE_IRQ_ENABLES;
    IEGR = 0;
    PMR1 &= (uint8_t)~LINES_TO_IRQ_PMR1;
    PMR2 &= (uint8_t)~LINES_TO_IRQ_PMR2;
}

static void line_moved(void)
{
    if (state == SETTLING)
        return;
    lines_to_port_pins();
    last_scan = scan();
    count(last_scan);
    same_scans = 1;
    state = SETTLING;
    tick_start(TICK_KEYBOARD);
}

/* A key held at start-up is counted by a first scan; it never makes an edge. */
void keyboard_init(void)
{
    PDR3 = 0;
    drive_scan_lines(ALL_SCAN_LINES);
    PCR1 = 0;
    PUCR1 = RETURN_LINE_PULL_UPS;
    held = NO_KEY;
    state = WAITING_FOR_PRESS;
    line_moved();
}

void isr_irq0(void) { line_moved(); }
void isr_irq1(void) { line_moved(); }
void isr_irq2(void) { line_moved(); }
void isr_irq3(void) { line_moved(); }
void isr_irq4(void) { line_moved(); }

void keyboard_tick(void)
{
    uint8_t key = scan();
    if (key != last_scan) {
        last_scan = key;
        same_scans = 1;
        return;
    }
    if (++same_scans < SETTLE_SCANS)
        return;

    tick_stop(TICK_KEYBOARD);
    if (key == NO_KEY) {
        held = NO_KEY;
        lines_to_interrupts(WAITING_FOR_PRESS);
    } else {
        count(key);
        lines_to_interrupts(WAITING_FOR_RELEASE);
    }
}
