/* Sorting pseudo-random data: insertion sort and a recursive quicksort of
   signed words, a heap sort of unsigned longs, a Shell sort of signed
   bytes, and binary searches in the sorted results. */
#include "results.h"

enum { wordCount = 48, longCount = 24, byteCount = 40 };

static int16_t words[wordCount];
static int16_t wordsCopy[wordCount];
static uint32_t longs[longCount];
static int8_t bytes[byteCount];

static uint32_t randomState = 12345;

/* The generator's state is shared, so the order of the filling loops in run_sorting decides what
   each array receives. */
static uint32_t nextRandom(void)
{
    randomState = randomState * 1664525u + 1013904223u;
    return randomState;
}

static void insertionSort(int16_t *values, uint16_t count)
{
    /* Larger elements shift one place right until value's slot is found. Equal values stay in
       order, and counts of 0 or 1 do nothing. */
    for (uint16_t i = 1; i < count; ++i) {
        const int16_t value = values[i];
        uint16_t j = i;
        while (j > 0 && values[j - 1] > value) {
            values[j] = values[j - 1];
            --j;
        }
        values[j] = value;
    }
}

static void quicksort(int16_t *values, int16_t low, int16_t high)
{
    if (low >= high)
        return;
    /* The middle element is the pivot. The inner scans stop at the pivot value itself, which keeps
       them inside low..high. After the loop j < i, everything at or below j is no greater than the
       pivot, and everything at or above i is no smaller. */
    const int16_t pivot = values[low + (high - low) / 2];
    int16_t i = low, j = high;
    while (i <= j) {
        while (values[i] < pivot)
            ++i;
        while (values[j] > pivot)
            --j;
        if (i <= j) {
            const int16_t swap = values[i];
            values[i] = values[j];
            values[j] = swap;
            ++i;
            --j;
        }
    }
    quicksort(values, low, j);
    quicksort(values, i, high);
}

/* Max-heap whose children of root are 2*root+1 and 2*root+2. It stops when there is no child or
   when root is not smaller than its larger child. */
static void siftDown(uint32_t *values, uint16_t root, uint16_t count)
{
    for (;;) {
        uint16_t child = (uint16_t)(2 * root + 1);
        if (child >= count)
            return;
        if (child + 1 < count && values[child + 1] > values[child])
            ++child;
        if (values[root] >= values[child])
            return;
        const uint32_t swap = values[root];
        values[root] = values[child];
        values[child] = swap;
        root = child;
    }
}

static void heapSort(uint32_t *values, uint16_t count)
{
    /* i-- > 0 visits i from count/2 - 1 down to 0, so every parent is sifted. The second loop then
       swaps the maximum into end and re-heaps the shorter prefix, which gives ascending order. */
    for (uint16_t i = count / 2; i-- > 0;)
        siftDown(values, i, count);
    for (uint16_t end = count; end-- > 1;) {
        const uint32_t swap = values[0];
        values[0] = values[end];
        values[end] = swap;
        siftDown(values, 0, end);
    }
}

static void shellSort(int8_t *values, uint16_t count)
{
    /* The last gap is 1, so the final pass is a plain insertion sort and the result is fully
       sorted whatever the earlier gaps do. */
    static const uint8_t gaps[] = {10, 4, 1};
    for (uint16_t g = 0; g < sizeof gaps; ++g) {
        const uint8_t gap = gaps[g];
        for (uint16_t i = gap; i < count; ++i) {
            const int8_t value = values[i];
            uint16_t j = i;
            /* The test j >= gap comes first, so the unsigned j - gap is never read below index 0. */
            for (; j >= gap && values[j - gap] > value; j = (uint16_t)(j - gap))
                values[j] = values[j - gap];
            values[j] = value;
        }
    }
}

/* Index of the first element not less than the key. */
static uint16_t lowerBound(const int16_t *values, uint16_t count, int16_t key)
{
    /* This is a half-open range [low, high). If every element is less than key, it returns count,
       and a key of -32768 returns 0. */
    uint16_t low = 0, high = count;
    while (low < high) {
        const uint16_t middle = (uint16_t)((low + high) / 2);
        if (values[middle] < key)
            low = (uint16_t)(middle + 1);
        else
            high = middle;
    }
    return low;
}

void run_sorting(void)
{
    for (uint16_t i = 0; i < wordCount; ++i)
        words[i] = wordsCopy[i] = (int16_t)(nextRandom() >> 12);
    for (uint16_t i = 0; i < longCount; ++i)
        longs[i] = nextRandom();
    for (uint16_t i = 0; i < byteCount; ++i)
        bytes[i] = (int8_t)(nextRandom() >> 24);

    insertionSort(words, wordCount);
    quicksort(wordsCopy, 0, wordCount - 1);
    heapSort(longs, longCount);
    shellSort(bytes, byteCount);

    /* agree stays 1 only if insertion sort and quicksort produce the same array element for
       element. */
    uint8_t agree = 1;
    for (uint16_t i = 0; i < wordCount; ++i) {
        put16((uint16_t)words[i]);
        agree = (uint8_t)(agree & (words[i] == wordsCopy[i]));
    }
    put8(agree);
    for (uint16_t i = 0; i < longCount; ++i)
        put32(longs[i]);
    for (uint16_t i = 0; i < byteCount; ++i)
        put8((uint8_t)bytes[i]);

    static const int16_t keys[] = {-32768, -1, 0, 1, 1000, 32767};
    for (uint16_t k = 0; k < sizeof keys / sizeof keys[0]; ++k)
        put8((uint8_t)lowerBound(words, wordCount, keys[k]));
    /* Since words[17] is present, the result is the index of its first occurrence, which is at
       most 17. */
    put8((uint8_t)lowerBound(words, wordCount, words[17]));
}
