// The calculator kept between visits, in the browser and in state files
// that the desktop program reads too; offline use; the page's frames while
// the calculator waits and while the page is hidden.
const { after, before, describe, test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { launchChromium, openCalculator, waitForCalculator, settle, typeKeys } = require('./support/browser');
const { displayPixels, assertSamePixels, assertDisplayAsRunner } = require('./support/display');
const { runnerKeysOfSolve, solveKey, typeKeysBeforeSolve } = require('./support/irr');
const { serveSite } = require('./support/site-server');
const { runNative } = require('./support/runner');
const paths = require('./support/paths');

let site;
let browser;
let folder;
before(async () => {
  site = await serveSite(paths.site());
  browser = await launchChromium();
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'abacor-web-state-'));
});
after(async () => {
  await browser.close();
  await site.close();
  fs.rmSync(folder, { recursive: true, force: true });
});

describe('state', () => {
  test('the calculator is kept across a reload', async () => {
    const page = await openCalculator(browser, site.url);
    await typeKeys(page, [...'12.5*4=']);
    const before = await displayPixels(page);
    const machineTime = await page.evaluate(() => window.abacor.machineTime);
    await page.reload();
    await waitForCalculator(page);
    assertSamePixels(await displayPixels(page), before, 'the display changed across the reload');
    assert.ok(await page.evaluate(() => window.abacor.machineTime) >= machineTime);
    assert.equal(await page.locator('#notice').isVisible(), false);
    assert.deepEqual(page.errors, []);
  });

  // Stored states that cannot be used: the start of a good one, and a text
  // that is no base64.
  for (const [damage, stored, reason] of [
    ['truncated', (good) => good.slice(0, 136), 'it is truncated'],
    ['garbled', () => '#not base64#', 'it is not an Abacor state file'],
  ]) {
    test(`a ${damage} stored state starts from reset, saying why in a line`, async () => {
      const first = await openCalculator(browser, site.url);
      await typeKeys(first, [...'7=']);
      const damaged = stored(await first.evaluate(() => localStorage.getItem('abacor.state')));
      const page = await openCalculator(browser, site.url, { storedState: damaged });
      const notice = page.locator('#notice');
      assert.ok(await notice.isVisible());
      assert.match(await notice.textContent(), new RegExp(`cannot be used \\(${reason}\\): it starts from reset\\.$`));
      await assertDisplayAsRunner(page, []);
      assert.equal(await page.evaluate(() => localStorage.getItem('abacor.state.unusable')), damaged);
      assert.deepEqual(page.errors, []);
    });
  }

  test('state files go to the desktop program and come back', async () => {
    const page = await openCalculator(browser, site.url);
    await typeKeys(page, [...'12.5*4=']);
    const download = page.waitForEvent('download');
    await page.click('#save-file');
    const saved = path.join(folder, 'from-page.state');
    await (await download).saveAs(saved);
    assert.match(runNative(['--load-state', saved, '--display']), /^50\.00$/m);

    const fromDesktop = path.join(folder, 'from-desktop.state');
    runNative(['--wait', '100000', '--type', '6*7=', '--save-state', fromDesktop]);
    await page.setInputFiles('#state-file', fromDesktop);
    await page.waitForFunction(() => window.abacor.copy() === '42.00');
    await assertDisplayAsRunner(page, ['--type', '6*7=']);

    await page.setInputFiles('#state-file', { name: 'notes.txt', mimeType: 'text/plain', buffer: Buffer.from('notes') });
    await page.locator('#notice', { hasText: 'notes.txt cannot be used: it is not an Abacor state file.' }).waitFor();
    assert.equal(await page.evaluate(() => window.abacor.copy()), '42.00');
    assert.deepEqual(page.errors, []);
  });

  test('the page works offline once loaded', async () => {
    const page = await openCalculator(browser, site.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.context().setOffline(true);
    await page.reload();
    await waitForCalculator(page);
    await typeKeys(page, [...'2*3=']);
    assert.equal(await page.evaluate(() => window.abacor.copy()), '6.00');
    assert.deepEqual(page.errors, []);
  });

  // Frames are counted as the page asks for them.
  test('no frames while the calculator waits for a key, none while the page is hidden', async () => {
    const context = await browser.newContext({ viewport: { width: 500, height: 700 }, deviceScaleFactor: 1 });
    await context.addInitScript(() => {
      window.framesAsked = 0;
      const ask = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (callback) => { window.framesAsked += 1; return ask(callback); };
    });
    const page = await context.newPage();
    await page.goto(site.url);
    await waitForCalculator(page);
    const frames = () => page.evaluate(() => window.framesAsked);
    const machineTime = () => page.evaluate(() => window.abacor.machineTime);

    await typeKeys(page, [...'5']);
    const asked = await frames();
    await page.waitForTimeout(500);
    assert.equal(await frames(), asked);

    // A solve that computes for about half a second.
    await typeKeysBeforeSolve(page);
    await page.keyboard.press(solveKey);
    const setHidden = (hidden) => page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => value });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    const hiddenAt = await machineTime();
    await page.waitForTimeout(300);
    assert.equal(await machineTime(), hiddenAt);
    assert.equal(await page.evaluate(() => window.abacor.waitsForInput), false);
    await setHidden(false);
    await settle(page);
    assert.ok(await machineTime() > hiddenAt);
    await assertDisplayAsRunner(page, runnerKeysOfSolve);
  });
});
