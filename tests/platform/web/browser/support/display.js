// The calculator's display on the page, against abacor-run's screenshot.
const assert = require('node:assert/strict');
const { canvasPixels, pngPixels } = require('./browser');
const { faceplate } = require('./faceplate');
const { screenshot } = require('./runner');

const displayPixels = (page) => canvasPixels(page, faceplate.display);

function assertSamePixels(shown, expected, message) {
  assert.ok(shown.length === expected.length && shown.every((value, i) => value === expected[i]), message);
}

// The display shows, to the pixel, what abacor-run shows after these keys
// (typed on the calculator fresh from reset).
async function assertDisplayAsRunner(page, runnerArgs) {
  const expected = await pngPixels(page, screenshot(['--wait', '100000', ...runnerArgs]), faceplate.display);
  assertSamePixels(await displayPixels(page), expected, `the display differs from abacor-run ${runnerArgs.join(' ')}`);
}

module.exports = { displayPixels, assertSamePixels, assertDisplayAsRunner };
