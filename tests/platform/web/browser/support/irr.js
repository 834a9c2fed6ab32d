// An IRR solve, the longest computation the tests and the measurements run:
// cash flows -10,000, 2,000 × 5, 3,000, 4,000 × 2, then IRR (SHIFT NPV),
// about half a second of machine time. The keys up to the last, which
// starts the solve: on the page, and as abacor-run's script.
const { clickKey, settle, typeKeys } = require('./browser');

const held = '480000';
const runnerKeysBeforeSolve = ['--type', '10000', '--hold', `16:${held}`, '--wait', held,
  '--type', 'c2000c5J3000c4000c2J1', '--hold', `15:${held}`, '--wait', held, '--type', 'i',
  '--hold', `15:${held}`, '--wait', held];
const solveKey = 'u';
// The whole solve, with time enough to finish it.
const runnerKeysOfSolve = [...runnerKeysBeforeSolve, '--type', solveKey, '--wait', '8000000'];

async function typeKeysBeforeSolve(page) {
  await page.keyboard.press('Escape');
  await settle(page);
  await typeKeys(page, [...'10000']);
  await clickKey(page, 16);  // ±
  await typeKeys(page, [...'c2000c5J3000c4000c2J1']);
  await clickKey(page, 15);  // SHIFT
  await typeKeys(page, ['i']);
  await clickKey(page, 15);
}

module.exports = { runnerKeysBeforeSolve, runnerKeysOfSolve, solveKey, typeKeysBeforeSolve };
