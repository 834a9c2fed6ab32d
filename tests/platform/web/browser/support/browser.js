// Debian's chromium, headless, driven by playwright-core, with a profile of
// its own (playwright gives every launch a new empty one). The flags keep it
// off the network: this machine's network refuses its background connections.
const { chromium } = require('playwright-core');
const paths = require('./paths');
const { faceplate } = require('./faceplate');

const flags = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

function launchChromium() {
  return chromium.launch({ executablePath: paths.chromium(), args: flags });
}

// A page of its own (storage, service worker) at scale 1: the faceplate's
// pixels are the canvas's. `storedState` is what the browser keeps before
// the page starts. Errors the page throws are collected in `errors`.
async function openCalculator(browser, url, { hasTouch = false, storedState = null } = {}) {
  const context = await browser.newContext({ viewport: { width: 500, height: 700 }, deviceScaleFactor: 1, hasTouch });
  if (storedState !== null) await context.addInitScript((text) => localStorage.setItem('abacor.state', text), storedState);
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(url);
  await waitForCalculator(page);
  return page;
}

async function waitForCalculator(page) {
  await page.waitForFunction(() => window.abacorFirstFrame && window.abacor.waitsForInput);
}

// Waits until the calculator has done what it was given.
async function settle(page) {
  await page.waitForFunction(() => window.abacor.waitsForInput);
}

async function typeKeys(page, keys) {
  for (const key of keys) {
    await page.keyboard.press(key);
    await settle(page);
  }
}

// Where a faceplate point lies on the page.
async function pageOf(page, point) {
  const box = await page.locator('#calculator').boundingBox();
  return { x: box.x + point.x + 0.5, y: box.y + point.y + 0.5 };
}

async function clickKey(page, keyCode, button = 'left') {
  const { x, y } = await pageOf(page, faceplate.key(keyCode));
  await page.mouse.click(x, y, { button });
  await settle(page);
}

// The RGBA pixels of a faceplate rectangle on the canvas.
async function canvasPixels(page, { left, top, width, height }) {
  return page.evaluate(({ left, top, width, height }) => Array.from(
    document.getElementById('calculator').getContext('2d').getImageData(left, top, width, height).data),
  { left, top, width, height });
}

// The same of a PNG file's picture, decoded by the browser as it is.
async function pngPixels(page, png, { left, top, width, height }) {
  return page.evaluate(async ({ base64, left, top, width, height }) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const picture = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
      { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    const canvas = new OffscreenCanvas(picture.width, picture.height);
    const context = canvas.getContext('2d');
    context.drawImage(picture, 0, 0);
    return Array.from(context.getImageData(left, top, width, height).data);
  }, { base64: png.toString('base64'), left, top, width, height });
}

module.exports = { launchChromium, openCalculator, waitForCalculator, settle, typeKeys, pageOf, clickKey, canvasPixels, pngPixels };
