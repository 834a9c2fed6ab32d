// What the tests run, as the build tells them (tests/platform/web/CMakeLists.txt).
const fs = require('node:fs');

function required(name, what) {
  const value = process.env[name];
  if (!value || !fs.existsSync(value)) throw new Error(`${name}: no ${what} at '${value}' (run tools/build-web.sh)`);
  return value;
}

module.exports = {
  site: () => required('ABACOR_SITE', 'site'),
  wasmRunner: () => required('ABACOR_RUN_WASM', 'abacor-run.js'),
  nativeRunner: () => required('ABACOR_RUN', 'abacor-run'),
  chromium: () => required('ABACOR_CHROMIUM', 'chromium'),
  layout: () => required('ABACOR_LAYOUT', 'faceplate.layout'),
};
