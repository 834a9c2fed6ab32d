// The emulation built for WebAssembly, run under node, gives what the native
// build gives: abacor-run of both prints the same display, registers,
// machine time and memory for the same key script.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { runnerKeysOfSolve } = require('./support/irr');
const { runNative, runWasm } = require('./support/runner');

for (const [name, keys] of [['a product', ['--type', '12.5*4=']], ['an IRR solve', runnerKeysOfSolve]]) {
  test(name, () => {
    const args = ['--wait', '100000', ...keys, '--display', '--regs', '--dump', '0xF780:128'];
    const native = runNative(args);
    assert.match(native, /machineTime \d+/);
    assert.equal(runWasm(args), native);
  });
}
