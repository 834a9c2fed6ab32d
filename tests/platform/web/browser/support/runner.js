// abacor-run, native and built for node, for the same script.
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const paths = require('./paths');

function runNative(args) {
  return execFileSync(paths.nativeRunner(), args, { encoding: 'utf8' });
}

function runWasm(args) {
  return execFileSync(process.execPath, [paths.wasmRunner(), ...args], { encoding: 'utf8' });
}

// The native runner's screenshot after the script, as PNG bytes.
function screenshot(args) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'abacor-web-'));
  try {
    const file = path.join(folder, 'after.png');
    runNative([...args, '--screenshot', file]);
    return fs.readFileSync(file);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

module.exports = { runNative, runWasm, screenshot };
