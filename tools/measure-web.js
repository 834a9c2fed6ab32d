// The page's figures, for tools/measure-web.sh (which sets the environment
// that the browser tests' support reads).
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const support = path.join(__dirname, '../tests/platform/web/browser/support');
const { launchChromium, openCalculator, settle, typeKeys } = require(path.join(support, 'browser'));
const { runnerKeysBeforeSolve, runnerKeysOfSolve, solveKey, typeKeysBeforeSolve } = require(path.join(support, 'irr'));
const { serveSite } = require(path.join(support, 'site-server'));
const { runNative } = require(path.join(support, 'runner'));
const paths = require(path.join(support, 'paths'));

const loads = 7;
const idleSeconds = 10;
const settleSeconds = 5;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function gzippedSize(file) {
  return zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
}

// User and system time so far, in seconds, of the processes this one
// started (the browser and its children): all of them, and the renderers
// (the tab).
function browserCpuSeconds() {
  const stats = fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name)).map((pid) => {
    try {
      const line = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = line.slice(line.lastIndexOf(')') + 2).split(' ');
      const renderer = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=renderer');
      return { pid: Number(pid), parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]), renderer };
    } catch {
      return null;
    }
  }).filter(Boolean);
  const tree = new Set([process.pid]);
  for (let grown = true; grown;) {
    grown = false;
    for (const { pid, parent } of stats) if (tree.has(parent) && !tree.has(pid)) tree.add(pid), grown = true;
  }
  tree.delete(process.pid);
  const browser = stats.filter(({ pid }) => tree.has(pid));
  const seconds = (list) => list.reduce((sum, { ticks }) => sum + ticks, 0) / 100;
  return { all: seconds(browser), tab: seconds(browser.filter(({ renderer }) => renderer)) };
}

const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

async function main() {
  const site = await serveSite(path.resolve(paths.site()));
  const browser = await launchChromium();
  try {
    const module = ['abacor.wasm', 'abacor.js'].reduce((sum, name) => sum + gzippedSize(path.join(paths.site(), name)), 0);
    console.log(`abacor.wasm + abacor.js gzipped: ${(module / 1024).toFixed(0)} KiB`);

    const firstFrames = [];
    for (let i = 0; i < loads; ++i) {
      const page = await openCalculator(browser, site.url);
      firstFrames.push(await page.evaluate(() => window.abacorFirstFrame));
      await page.context().close();
    }
    console.log(`first painted frame after the start of loading: median ${median(firstFrames).toFixed(0)} ms, ` +
      `slowest ${Math.max(...firstFrames).toFixed(0)} ms (${loads} loads, each in a new profile context)`);

    // After the work that follows a start (the compiler's second tier, the
    // first garbage collections) has settled.
    const page = await openCalculator(browser, site.url);
    await typeKeys(page, [...'12.5*4=']);
    await sleep(settleSeconds * 1000);
    const before = browserCpuSeconds();
    await sleep(idleSeconds * 1000);
    const after = browserCpuSeconds();
    const percent = (seconds) => `${(100 * seconds / idleSeconds).toFixed(2)} % of a core`;
    console.log(`CPU while the calculator waits: the tab ${percent(after.tab - before.tab)}, ` +
      `the whole browser ${percent(after.all - before.all)}`);

    await typeKeysBeforeSolve(page);
    const start = await page.evaluate(() => [window.abacor.machineTime, performance.now()]);
    await page.keyboard.press(solveKey);
    await settle(page);
    const end = await page.evaluate(() => [window.abacor.machineTime, performance.now()]);
    const onPage = end[0] - start[0];
    const machineTime = (output) => Number(/machineTime (\d+)/.exec(output)[1]);
    const fromReset = ['--wait', '100000'];
    const byRunner = machineTime(runNative([...fromReset, ...runnerKeysOfSolve, '--regs'])) -
      machineTime(runNative([...fromReset, ...runnerKeysBeforeSolve, '--regs']));
    console.log(`IRR solve: ${onPage} states on the page in ${(end[1] - start[1]).toFixed(0)} ms ` +
      `(${(onPage / 8000).toFixed(0)} ms of machine time); ${byRunner} states in abacor-run`);
  } finally {
    await browser.close();
    await site.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
