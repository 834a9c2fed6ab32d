// The page's keys, by keyboard, mouse and finger, show what abacor-run shows
// for the same keys, to the pixel; and the clipboard.
const { after, before, describe, test } = require('node:test');
const assert = require('node:assert/strict');
const { launchChromium, openCalculator, settle, typeKeys, pageOf, clickKey, canvasPixels } = require('./support/browser');
const { assertDisplayAsRunner } = require('./support/display');
const { faceplate } = require('./support/faceplate');
const { serveSite } = require('./support/site-server');
const paths = require('./support/paths');

let site;
let browser;
before(async () => {
  site = await serveSite(paths.site());
  browser = await launchChromium();
});
after(async () => {
  await browser.close();
  await site.close();
});

describe('keys', () => {
  test('typed keys', async () => {
    const page = await openCalculator(browser, site.url);
    await typeKeys(page, [...'12.5*4=']);
    await assertDisplayAsRunner(page, ['--type', '12.5*4=']);
    assert.deepEqual(page.errors, []);
  });

  test('clicked keys', async () => {
    const page = await openCalculator(browser, site.url);
    for (const keyCode of [25, 58, 35, 48]) await clickKey(page, keyCode);  // 7 + 8 =
    await assertDisplayAsRunner(page, ['--type', '7+8=']);
  });

  test('tapped keys', async () => {
    const page = await openCalculator(browser, site.url, { hasTouch: true });
    for (const keyCode of [47, 56, 36, 48]) {  // 3 × 5 =
      const { x, y } = await pageOf(page, faceplate.key(keyCode));
      await page.touchscreen.tap(x, y);
      await settle(page);
    }
    await assertDisplayAsRunner(page, ['--type', '3*5=']);
  });

  // A right click, or a finger held still, latches a key down (drawn
  // inverted) until the same again.
  for (const [way, hasTouch] of [['right click', false], ['long press', true]]) {
    test(`a ${way} latches a key`, async () => {
      const page = await openCalculator(browser, site.url, { hasTouch });
      const shift = faceplate.key(15);
      const pixel = { left: shift.x, top: shift.y, width: 1, height: 1 };
      const [free] = await canvasPixels(page, pixel);
      const latch = async () => {
        if (!hasTouch) return clickKey(page, 15, 'right');
        const point = await pageOf(page, shift);
        const touch = await page.context().newCDPSession(page);
        const touchPoints = [{ x: point.x, y: point.y }];
        await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints });
        await page.waitForTimeout(700);
        await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        return settle(page);
      };
      await latch();
      assert.equal((await canvasPixels(page, pixel))[0], 255 - free);
      await latch();
      assert.equal((await canvasPixels(page, pixel))[0], free);
    });
  }

  // F9 is ±, which no character types; F1 held shows the PC keys on the face.
  test('function keys', async () => {
    const page = await openCalculator(browser, site.url);
    await typeKeys(page, ['5']);
    await page.keyboard.press('F9');
    await page.waitForFunction(() => window.abacor.copy() === '-5');

    const key = faceplate.key(37);
    const area = { left: key.x - 8, top: key.y - 8, width: 16, height: 16 };
    const bare = await canvasPixels(page, area);
    await page.keyboard.down('F1');
    await settle(page);
    assert.notDeepEqual(await canvasPixels(page, area), bare);
    await page.keyboard.up('F1');
    await settle(page);
    assert.deepEqual(await canvasPixels(page, area), bare);
    assert.deepEqual(page.errors, []);
  });

  test('copy and paste the number on the display', async () => {
    const page = await openCalculator(browser, site.url);
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    await typeKeys(page, [...'12.5*4=']);
    await page.keyboard.press('Control+C');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '50.00');

    await page.evaluate(() => navigator.clipboard.writeText('-1264.14'));
    await page.keyboard.press('Control+V');
    // The pasted keys go through the key queue, a key at a time.
    await page.waitForFunction(() => window.abacor.copy() === '-1264.14');
    await page.keyboard.press('Control+C');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '-1264.14');
  });
});
