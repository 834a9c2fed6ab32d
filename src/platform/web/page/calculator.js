// The calculator as the page sees it: the WebAssembly module (abacor.js,
// built from src/platform/web/PageExports.cpp) behind plain methods.
import createAbacor from './abacor.js';

export async function loadCalculator() {
  return new Calculator(await createAbacor());
}

export class Calculator {
  constructor(module) {
    this.module = module;
  }

  // Starts from the bytes of a state file, or from reset when there are
  // none. Throws when the calculator cannot start; otherwise returns the
  // reason the state cannot be used, or null.
  start(locale, scale, state) {
    const started = this.withBytes(state || new Uint8Array(0),
      (pointer, size) => this.withText(locale, (text) => this.module._abacor_start(text, scale, pointer, size)));
    const text = this.text();
    if (!started) throw new Error(text);
    return text || null;
  }

  // Runs the calculator for the real time elapsed; true when it then waits
  // for input.
  advance(elapsedMilliseconds) { return !!this.module._abacor_advance(elapsedMilliseconds); }
  tick() { this.module._abacor_tick(); }
  get waitsForInput() { return !!this.module._abacor_waits_for_input(); }
  get machineTime() { return this.module._abacor_machine_time(); }

  get width() { return this.module._abacor_width(); }
  get height() { return this.module._abacor_height(); }
  setScale(scale) { this.module._abacor_set_scale(scale); }

  // Paints what changed onto the canvas, sized to the calculator; true when
  // it painted anything.
  paintOnto(canvas) {
    const { width, height } = this;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    const rect = this.module._abacor_paint() >> 2;
    const [left, top, right, bottom] = this.module.HEAP32.subarray(rect, rect + 4);
    if (right <= left || bottom <= top) return false;
    const pixels = new Uint8ClampedArray(this.module.HEAPU8.buffer, this.module._abacor_frame(), width * height * 4);
    canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0, left, top, right - left, bottom - top);
    return true;
  }

  // Canvas pixels; button 0 is the primary one, 2 the secondary one.
  pointerDown(x, y, button) { this.module._abacor_pointer_down(x, y, button); }
  pointerMove(x, y) { this.module._abacor_pointer_move(x, y); }
  pointerUp(x, y, button) { this.module._abacor_pointer_up(x, y, button); }
  // Return 13, Backspace 8, Tab 9, Escape 27, else the character's code.
  character(code) { this.module._abacor_character(code); }

  // The number on the display, or null when it shows none.
  copy() {
    const text = this.module._abacor_copy();
    return text ? this.module.UTF8ToString(text) : null;
  }
  paste(text) { this.withText(text, (pointer) => this.module._abacor_paste(pointer)); }

  // The PC's function key Fn went down or up.
  functionKey(number, down) { this.module._abacor_function_key(number, down); }
  // A notice or a flash that tick() has yet to take away is shown.
  get showsPassingThings() { return !!this.module._abacor_shows_passing_things(); }
  // The keys waiting are dropped and the held ones go up.
  letGoOfKeys() { this.module._abacor_let_go_of_keys(); }

  // The close mark was clicked.
  get stopped() { return !!this.module._abacor_stopped(); }
  resume() { this.module._abacor_resume(); }

  // The state file of the calculator as it is now. Throws when it cannot
  // be saved.
  saveState() {
    const pointer = this.module._abacor_save_state();
    if (!pointer) throw new Error(this.text());
    return this.module.HEAPU8.slice(pointer, pointer + this.module._abacor_saved_size());
  }

  // Continues from the bytes of a state file; the reason they cannot be
  // used, or null.
  loadState(bytes) {
    const loaded = this.withBytes(bytes, (pointer, size) => this.module._abacor_load_state(pointer, size));
    return loaded ? null : this.text();
  }

  // The state started from or loaded last was saved with another ROM image:
  // the calculator started from reset with its user data.
  get carriedUserData() { return !!this.module._abacor_carried_user_data(); }

  text() { return this.module.UTF8ToString(this.module._abacor_text()); }

  withText(text, use) {
    const size = this.module.lengthBytesUTF8(text) + 1;
    const pointer = this.module._malloc(size);
    try {
      this.module.stringToUTF8(text, pointer, size);
      return use(pointer);
    } finally {
      this.module._free(pointer);
    }
  }

  withBytes(bytes, use) {
    const pointer = this.module._malloc(Math.max(bytes.length, 1));
    try {
      this.module.HEAPU8.set(bytes, pointer);
      return use(pointer, bytes.length);
    } finally {
      this.module._free(pointer);
    }
  }
}
