/* Fixed-width integer types, which the compiler does not ship. On the
   H8/300 char is 8 bits, int 16 and long 32. */
#ifndef ABACOR_RUNTIME_STDINT_H
#define ABACOR_RUNTIME_STDINT_H

typedef signed char int8_t;
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;

typedef int16_t intptr_t;
typedef uint16_t uintptr_t;

#define INT8_MIN (-128)
#define INT8_MAX 127
#define UINT8_MAX 255
#define INT16_MIN (-32767 - 1)
#define INT16_MAX 32767
#define UINT16_MAX 65535U
#define INT32_MIN (-2147483647L - 1)
#define INT32_MAX 2147483647L
#define UINT32_MAX 4294967295UL

#endif
