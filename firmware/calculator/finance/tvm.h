/* Time value of money: the five registers of a loan, a savings plan or a
   lease, and solving for any one of them from the other four.

   Money received is positive, money paid negative. With the periodic rate
   i = I/YR / (100 P/YR) and payments at the end of each period (at the
   start in BEGIN mode), the registers balance when

       PV + PMT (1 + i BEGIN) (1 - (1 + i)^-N) / i + FV (1 + i)^-N = 0

   (for i = 0: PV + PMT N + FV = 0). N may be any real number. */
#ifndef CALCULATOR_TVM_H
#define CALCULATOR_TVM_H

#include <stdint.h>

#include "arithmetic/decimal.h"

/* The registers by their key, in the keyboard's order. */
enum TvmRegister { TVM_N, TVM_I_YR, TVM_PV, TVM_PMT, TVM_FV, TVM_REGISTERS };

typedef struct {
    decimal value[TVM_REGISTERS];  /* I/YR is the nominal annual rate in percent */
    decimal periods_per_year;      /* P/YR */
    uint8_t begin;                 /* payments at the start of each period */
} TvmRegisters;

/* Power-on: every register 0, P/YR 12, payments at the end of periods. */
void tvm_init(TvmRegisters *t);
/* CLR TVM: the five registers to 0; P/YR and BEGIN stay. */
void tvm_clear(TvmRegisters *t);

/* Sets P/YR; DEC_INVALID (and nothing changed) unless it is above 0. */
uint8_t tvm_set_periods_per_year(TvmRegisters *t, const decimal *periods);

/* Solves for one register from the other four and stores it. DEC_OK, or
   the error (nothing changed): DEC_NO_SOLUTION when no value balances the
   others (N of a payment that never repays the loan, I/YR of amounts that
   all have the same sign), DEC_SEVERAL_RATES when more than one I/YR
   does, DEC_INVALID for a rate of -100 % a period or less, or for I/YR an
   N of 0 or less, DEC_STOPPED when the search for I/YR was stopped, or the
   arithmetic's overflow. I/YR is found by the rate solver. */
uint8_t tvm_solve(TvmRegisters *t, uint8_t reg);

/* The periodic rate of an annual rate in percent, i = annual / (100 P/YR),
   and the annual rate in percent of a periodic one. */
void tvm_periodic_rate(decimal *rate, const TvmRegisters *t, const decimal *annual_percent);
void tvm_annual_rate(decimal *annual_percent, const TvmRegisters *t, const decimal *rate);

/* EFF%: the effective annual rate, in percent, of the nominal annual rate
   `nominal` compounded P/YR times a year; NOM%, its reverse. DEC_INVALID
   for a rate below -100 % a period (EFF%) or a year (NOM%). */
void tvm_effective_rate(decimal *result, const TvmRegisters *t, const decimal *nominal);
void tvm_nominal_rate(decimal *result, const TvmRegisters *t, const decimal *effective);

#endif
