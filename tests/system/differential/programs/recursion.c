/* Recursion: deep and branching call trees, mutual recursion, arguments
   and results of every width passed through the stack, and a recursive
   descent evaluator of arithmetic expressions. */
#include "results.h"

static uint16_t fibonacci(uint8_t n)
{
    /* Naive double recursion, so the call count grows exponentially. fibonacci(18) is 2584, which
       fits uint16_t. */
    return n < 2 ? n : (uint16_t)(fibonacci((uint8_t)(n - 1)) + fibonacci((uint8_t)(n - 2)));
}

static uint16_t ackermann(uint16_t m, uint16_t n)
{
    /* The recursion nests very deeply even for small arguments. ackermann(2, 3) is 9 and
       ackermann(3, 2) is 29. */
    if (m == 0)
        return (uint16_t)(n + 1);
    if (n == 0)
        return ackermann((uint16_t)(m - 1), 1);
    return ackermann((uint16_t)(m - 1), ackermann(m, (uint16_t)(n - 1)));
}

/* Moves of the Towers of Hanoi, with a digest of the moves themselves. */
static uint32_t hanoiDigest;

static uint16_t hanoi(uint8_t disks, uint8_t from, uint8_t to, uint8_t via)
{
    if (disks == 0)
        return 0;
    /* The top disks-1 go to the spare peg, the largest disk moves, and then they go on top of it,
       so the count is 2^disks - 1 (511 for 9). Each move is folded into hanoiDigest in order, so
       the digest also checks the move order. The digest starts at zero and is never reset. */
    uint16_t moves = hanoi((uint8_t)(disks - 1), from, via, to);
    hanoiDigest = digest(hanoiDigest, (uint32_t)disks << 16 | (uint32_t)from << 8 | to);
    return (uint16_t)(moves + 1 + hanoi((uint8_t)(disks - 1), via, to, from));
}

static uint8_t isOdd(uint16_t n);

/* Each call peels off one and switches function, so the depth is n. isEven(77) gives 0 and
   isOdd(154) gives 0. */
static uint8_t isEven(uint16_t n) { return n == 0 ? 1 : isOdd((uint16_t)(n - 1)); }

static uint8_t isOdd(uint16_t n) { return n == 0 ? 0 : isEven((uint16_t)(n - 1)); }

/* Euclid's algorithm. C's % takes the sign of a, so intermediate remainders may be negative, and
   only the final result is made non-negative. gcd(3213, 1386) is 63. */
static int32_t gcd(int32_t a, int32_t b) { return b == 0 ? (a < 0 ? -a : a) : gcd(b, a % b); }

/* Sum of 1..n, taking and returning longs through the stack. */
static uint32_t triangle(uint32_t n) { return n == 0 ? 0 : n + triangle(n - 1); }

/* Solutions of the n-queens problem: backtracking on three bit masks. */
static uint16_t queens(uint8_t size, uint8_t row, uint16_t columns, uint16_t left, uint16_t right)
{
    if (row == size)
        return 1;
    uint16_t solutions = 0;
    /* all holds the low size bits, one per column. columns, left and right mark squares attacked
       from rows above. available & -available isolates the lowest free square, e.g. 0b0110 gives
       0b0010. Left diagonals shift up and are masked to the board, while right diagonals fall off
       bit 0. */
    const uint16_t all = (uint16_t)((1u << size) - 1);
    uint16_t available = (uint16_t)(all & ~(columns | left | right));
    while (available) {
        const uint16_t bit = (uint16_t)(available & (0u - available));
        available = (uint16_t)(available ^ bit);
        solutions = (uint16_t)(solutions + queens(size, (uint8_t)(row + 1), (uint16_t)(columns | bit),
                                                  (uint16_t)((left | bit) << 1 & all),
                                                  (uint16_t)((right | bit) >> 1)));
    }
    return solutions;
}

/* expression := term (('+' | '-') term)*
   term       := factor (('*' | '/' | '%') factor)*
   factor     := '-' factor | '(' expression ')' | number */
static const char *cursor;

static int32_t expression(void);

static int32_t factor(void)
{
    /* Unary minus recurses, so "-(-(-(40000)))" nests three calls. */
    if (*cursor == '-') {
        ++cursor;
        return -factor();
    }
    if (*cursor == '(') {
        ++cursor;
        const int32_t value = expression();
        /* Steps over the closing ')' without looking at it. */
        ++cursor;
        return value;
    }
    /* A character that is not a digit yields 0 without consuming anything. */
    int32_t value = 0;
    while (*cursor >= '0' && *cursor <= '9')
        value = value * 10 + (*cursor++ - '0');
    return value;
}

static int32_t term(void)
{
    int32_t value = factor();
    /* The loop keeps *, / and % left-associative. Division truncates toward zero, so "-7/2" gives
       -3 and "-7%2" gives -1, because the minus binds to the 7 first. */
    for (;;) {
        const char op = *cursor;
        if (op != '*' && op != '/' && op != '%')
            return value;
        ++cursor;
        const int32_t right = factor();
        if (op == '*')
            value *= right;
        else if (op == '/')
            value /= right;
        else
            value %= right;
    }
}

static int32_t expression(void)
{
    /* The lowest precedence level calls term for each operand, so "1+2*3" gives 7 while "(1+2)*3"
       gives 9. */
    int32_t value = term();
    while (*cursor == '+' || *cursor == '-') {
        const char op = *cursor++;
        const int32_t right = term();
        value = op == '+' ? value + right : value - right;
    }
    return value;
}

static const char *const expressions[] = {
    "1+2*3",
    "(1+2)*3",
    "-7/2",
    "-7%2",
    "100000/-7",
    "((((((((12))))))))-((3))",
    "2*3*5*7*11*13*17*19",
    "-(-(-(40000)))+123456789%1000",
    "1000*1000/999-(50-7*(3+4))%6",
};

void run_recursion(void)
{
    put16(fibonacci(18));
    put16(ackermann(2, 3));
    put16(ackermann(3, 2));
    put16(hanoi(9, 1, 3, 2));
    put32(hanoiDigest);
    put8(isEven(77));
    put8(isOdd(154));
    put32((uint32_t)gcd(1071L * 3, 462L * 3));
    put32((uint32_t)gcd(-2147483647L, 65535L));
    put32(triangle(40));
    for (uint8_t size = 1; size <= 7; ++size)
        put16(queens(size, 0, 0, 0, 0));
    for (uint16_t i = 0; i < sizeof expressions / sizeof expressions[0]; ++i) {
        /* cursor is the parser's only state and each call consumes it, so it is reset to the start
           of every string. */
        cursor = expressions[i];
        put32((uint32_t)expression());
    }
}
