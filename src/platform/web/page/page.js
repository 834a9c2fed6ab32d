// The page: the calculator on its canvas, kept at real time by animation
// frames while it computes and left alone while it waits for a key, its
// state kept in the browser between visits.
import { loadCalculator } from './calculator.js';
import { attachPointer } from './pointer.js';
import { readStoredState, setStoredStateAside, storeState } from './stored-state.js';

// The faceplate, in canvas pixels at scale 1.
const faceWidth = 312;
const faceHeight = 560;
// The panel's refresh timer (FrontPanel::refreshPeriodMilliseconds): it runs
// while the calculator computes and while a notice or a flash is shown.
const refreshMilliseconds = 55;
const largestStateFile = 64 << 20;

const canvas = document.getElementById('calculator');
const notice = document.getElementById('notice');

let calculator = null;
let frameRequest = 0;
let lastFrameTime = 0;
let refreshTimer = 0;

// A line above the calculator until clicked.
function showNotice(text) {
  notice.textContent = text;
  notice.title = text;
  notice.hidden = false;
}
notice.addEventListener('click', () => { notice.hidden = true; });

// ---- size: each canvas pixel a whole number of device pixels

function chooseScale() {
  const ratio = window.devicePixelRatio || 1;
  const room = document.getElementById('help').getBoundingClientRect().height + 24;
  let scale = 1;
  while (scale < 4 && faceWidth * (scale + 1) / ratio <= window.innerWidth - 16 &&
         faceHeight * (scale + 1) / ratio <= window.innerHeight - room) scale += 1;
  return scale;
}

function layOut() {
  calculator.setScale(chooseScale());
  const ratio = window.devicePixelRatio || 1;
  // A screen too small for the faceplate at one canvas pixel a device
  // pixel shrinks it to fit.
  const fit = Math.min(1, (window.innerWidth - 16) * ratio / calculator.width);
  canvas.style.width = `${calculator.width * fit / ratio}px`;
  canvas.style.height = `${calculator.height * fit / ratio}px`;
  paint();
}

function watchPixelRatio() {
  matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
    layOut();
    watchPixelRatio();
  }, { once: true });
}

// ---- time

// window.abacorFirstFrame, like window.abacor, is for the tests and
// tools/measure-web.sh.
function paint() {
  if (calculator.paintOnto(canvas) && !window.abacorFirstFrame) window.abacorFirstFrame = performance.now();
}

function frame(now) {
  frameRequest = 0;
  const waits = calculator.advance(now - lastFrameTime);
  lastFrameTime = now;
  paint();
  if (waits) {
    keepState();
  } else {
    frameRequest = requestAnimationFrame(frame);
  }
}

// Frames run while the calculator computes; they stop while it waits for
// input and while the page is hidden.
function wake() {
  if (frameRequest || document.hidden) return;
  startRefreshTimer();
  lastFrameTime = performance.now();
  frameRequest = requestAnimationFrame(frame);
}

function sleep() {
  cancelAnimationFrame(frameRequest);
  frameRequest = 0;
}

function startRefreshTimer() {
  if (refreshTimer) return;
  refreshTimer = setInterval(() => {
    calculator.tick();
    paint();
    if (!calculator.waitsForInput) {
      wake();
    } else if (!calculator.showsPassingThings) {
      stopRefreshTimer();
    }
  }, refreshMilliseconds);
}

function stopRefreshTimer() {
  clearInterval(refreshTimer);
  refreshTimer = 0;
}

function afterInput() {
  paint();
  if (calculator.stopped) closeCalculator();
  wake();
}

// ---- state

// After the state's name: a state saved with another ROM image gave the
// calculator only the user's values.
const carriedUserDataText = 'was saved with another ROM image: it starts from reset with its memories, TVM registers, ' +
  'statistics, cash flows and display format.';

function keepState() {
  try {
    storeState(calculator.saveState());
  } catch (error) {
    showNotice(`The calculator cannot be kept in this browser: ${error.message}.`);
  }
}

function saveStateFile() {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([calculator.saveState()], { type: 'application/octet-stream' }));
  link.download = 'calculator.state';
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

async function openStateFile(file) {
  const reason = file.size > largestStateFile ? 'it is too large to be a state file'
    : calculator.loadState(new Uint8Array(await file.arrayBuffer()));
  if (reason) {
    showNotice(`${file.name} cannot be used: ${reason}.`);
    return;
  }
  notice.hidden = true;
  if (calculator.carriedUserData) showNotice(`${file.name} ${carriedUserDataText}`);
  layOut();
  keepState();
  wake();
}

// The close mark: a page cannot close its tab, only an app's window.
function closeCalculator() {
  keepState();
  calculator.resume();
  window.close();
  showNotice('The calculator is kept in this browser: close the tab to leave.');
}

// ---- the keyboard and the clipboard

const namedKeys = { Enter: 13, Escape: 27, Backspace: 8, Tab: 9 };

// F1 shows the key hints while it is down; F2 to F12 press the keys that no
// character presses (SHIFT, ± and DISP).
function functionKeyNumber(event) {
  const match = /^F([0-9]+)$/.exec(event.key);
  return match && !event.ctrlKey && !event.metaKey && !event.altKey ? Number(match[1]) : null;
}

function onFunctionKey(event, down) {
  const number = functionKeyNumber(event);
  if (number === null || number > 12) return false;
  event.preventDefault();
  calculator.functionKey(number, down);
  afterInput();
  return true;
}

function onKeyDown(event) {
  if (onFunctionKey(event, true)) return;
  if (event.ctrlKey || event.metaKey || event.altKey) return;
  // A focused button keeps the keys that press it.
  if (event.target instanceof HTMLButtonElement && (event.key === 'Enter' || event.key === ' ')) return;
  const code = namedKeys[event.key] ?? (event.key.length === 1 ? event.key.charCodeAt(0) : null);
  if (code === null || code > 255) return;
  event.preventDefault();
  calculator.character(code);
  afterInput();
}

function onCopy(event) {
  if (!window.getSelection().isCollapsed) return;
  const number = calculator.copy();
  paint();
  if (number === null) return;
  event.clipboardData.setData('text/plain', number);
  event.preventDefault();
}

function onPaste(event) {
  event.preventDefault();
  calculator.paste(event.clipboardData.getData('text/plain'));
  afterInput();
}

// ---- start

async function start() {
  calculator = await loadCalculator();
  window.abacor = calculator;
  const stored = readStoredState();
  const reason = calculator.start(navigator.language || 'en', 1, stored);
  if (reason) {
    setStoredStateAside();
    showNotice(`The calculator kept in this browser cannot be used (${reason}): it starts from reset.`);
  } else if (calculator.carriedUserData) {
    showNotice(`The calculator kept in this browser ${carriedUserDataText}`);
  }
  layOut();
  watchPixelRatio();
  window.addEventListener('resize', layOut);

  attachPointer(canvas, calculator, afterInput);
  window.addEventListener('keydown', onKeyDown);
  window.addEventListener('keyup', (event) => onFunctionKey(event, false));
  window.addEventListener('blur', () => { calculator.functionKey(1, false); paint(); });
  document.addEventListener('copy', onCopy);
  document.addEventListener('paste', onPaste);

  document.getElementById('copy').addEventListener('click', () => document.execCommand('copy'));
  const pasteButton = document.getElementById('paste');
  if (navigator.clipboard && navigator.clipboard.readText) {
    pasteButton.addEventListener('click', async () => {
      try {
        calculator.paste(await navigator.clipboard.readText());
        afterInput();
      } catch (error) {
        showNotice(`The clipboard cannot be read: ${error.message}`);
      }
    });
  } else {
    pasteButton.hidden = true;
  }
  document.getElementById('save-file').addEventListener('click', saveStateFile);
  const fileInput = document.getElementById('state-file');
  document.getElementById('open-file').addEventListener('click', () => fileInput.click());
  fileInput.addEventListener('change', () => {
    if (fileInput.files.length) openStateFile(fileInput.files[0]);
    fileInput.value = '';
  });

  document.addEventListener('visibilitychange', () => {
    if (document.hidden) {
      sleep();
      stopRefreshTimer();
      keepState();
    } else {
      wake();
    }
  });
  window.addEventListener('pagehide', () => {
    calculator.letGoOfKeys();
    keepState();
  });

  wake();
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('service-worker.js');
}

start().catch((error) => showNotice(`The calculator cannot start: ${error.message}`));
