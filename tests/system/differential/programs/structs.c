/* Structures: copies by assignment (the compiler calls memcpy for the large
   ones), passing and returning by value, zeroing initialisers (memset),
   nested members, bit fields, and a linked list threaded through a pool.
   Only member values go into the results: layouts differ between the two
   machines. */
#include "results.h"

struct Point {
    int16_t x, y;
};

struct Record {
    uint8_t tag;
    int32_t total;
    struct Point corners[2];
    uint16_t history[12];
    int8_t delta;
};

struct Flags {
    unsigned ready : 1;
    unsigned mode : 3;
    unsigned count : 5;
    unsigned level : 4;
};

struct Node {
    uint16_t key;
    struct Node *next;
};

static struct Record records[4];
static struct Node pool[10];

static void putRecord(const struct Record *r)
{
    put8(r->tag);
    put32((uint32_t)r->total);
    for (uint8_t i = 0; i < 2; ++i) {
        put16((uint16_t)r->corners[i].x);
        put16((uint16_t)r->corners[i].y);
    }
    uint16_t sum = 0;
    for (uint8_t i = 0; i < 12; ++i)
        sum = (uint16_t)(sum * 3u + r->history[i]);
    put16(sum);
    put8((uint8_t)r->delta);
}

/* Takes a copy: the caller's record must not change. */
static int32_t scrambled(struct Record r)
{
    r.total = -r.total;
    r.corners[1] = r.corners[0];
    r.history[11] = 0xBEEF;
    return r.total + r.corners[1].y + r.history[11];
}

static struct Record made(uint8_t tag)
{
    struct Record r = {0};
    r.tag = tag;
    r.total = (int32_t)tag * -100003;
    r.corners[0].x = (int16_t)(tag * 7);
    r.corners[1].y = (int16_t)-(tag * 11);
    for (uint8_t i = 0; i < 12; ++i)
        r.history[i] = (uint16_t)(tag * 1000u + i);
    r.delta = (int8_t)(3 - tag);
    return r;
}

static struct Point midpoint(struct Point a, struct Point b)
{
    struct Point m = {(int16_t)((a.x + b.x) / 2), (int16_t)((a.y + b.y) / 2)};
    return m;
}

static void copies(void)
{
    for (uint8_t i = 0; i < 4; ++i)
        records[i] = made((uint8_t)(i + 1));
    const struct Record saved = records[2];
    put32((uint32_t)scrambled(records[2]));
    putRecord(&records[2]);

    records[0] = records[3];
    records[3] = saved;
    putRecord(&records[0]);
    putRecord(&records[3]);

    /* Swap by structure assignment through a temporary. */
    struct Record swap = records[1];
    records[1] = records[2];
    records[2] = swap;
    put8(records[1].tag);
    put8(records[2].tag);

    const struct Point m = midpoint(records[0].corners[0], records[3].corners[1]);
    put16((uint16_t)m.x);
    put16((uint16_t)m.y);

    struct Record cleared = {0};
    cleared.history[5] = 5;
    putRecord(&cleared);
}

static void bitFields(void)
{
    struct Flags f = {0};
    uint32_t seen = 0;
    for (uint8_t i = 0; i < 40; ++i) {
        f.ready = !f.ready;
        f.mode = (unsigned)(f.mode + 3u) & 7u;
        f.count = (unsigned)(f.count + i) & 31u;
        if (f.count > 20)
            f.level = (unsigned)(f.level + 1u) & 15u;
        seen = digest(seen, (uint32_t)f.ready << 24 | (uint32_t)f.mode << 16 |
                                (uint32_t)f.count << 8 | f.level);
    }
    put32(seen);
}

/* Inserts keys into a list kept in ascending order, then removes every
   third node. */
static void linkedList(void)
{
    struct Node *head = 0;
    for (uint8_t i = 0; i < 10; ++i) {
        struct Node *node = &pool[i];
        node->key = (uint16_t)((uint32_t)i * 7919u % 101u);
        struct Node **link = &head;
        while (*link && (*link)->key < node->key)
            link = &(*link)->next;
        node->next = *link;
        *link = node;
    }
    uint8_t position = 0;
    for (struct Node **link = &head; *link; ++position) {
        if (position % 3 == 2)
            *link = (*link)->next;
        else
            link = &(*link)->next;
    }
    for (struct Node *node = head; node; node = node->next)
        put16(node->key);
}

void run_structs(void)
{
    copies();
    bitFields();
    linkedList();
}
