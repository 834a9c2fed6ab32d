// The calculator kept between visits in the browser's local storage: the
// bytes of a state file, the desktop program's format, in base64.
const stateKey = 'abacor.state';
// A stored state that could not be used is kept here, not overwritten.
const unusableKey = 'abacor.state.unusable';

// The stored bytes, null when there are none; a stored text that is no
// base64 gives bytes that the calculator refuses as damaged.
export function readStoredState() {
  const text = localStorage.getItem(stateKey);
  if (text === null) return null;
  try {
    return Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
  } catch {
    return new TextEncoder().encode(text);
  }
}

export function storeState(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  localStorage.setItem(stateKey, btoa(text));
}

export function setStoredStateAside() {
  const text = localStorage.getItem(stateKey);
  if (text === null) return;
  localStorage.setItem(unusableKey, text);
  localStorage.removeItem(stateKey);
}
