// Pointer input on the canvas, in canvas pixels, as the desktop's mouse
// gives it: a mouse's primary button (0) down, moves and up, its secondary
// button (2) down. A finger or a pen has no second button: a tap is a click
// of the primary button, given when it lifts, and a press held still for
// longPressMilliseconds is a click of the secondary one, which latches a key.
export const longPressMilliseconds = 500;
// CSS pixels a finger may wander and still make a long press.
const longPressSlop = 10;

export function attachPointer(canvas, calculator, afterInput) {
  const at = (event) => {
    const box = canvas.getBoundingClientRect();
    return [Math.floor((event.clientX - box.left) * canvas.width / box.width),
      Math.floor((event.clientY - box.top) * canvas.height / box.height)];
  };
  let touch = null;

  canvas.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    if (event.pointerType === 'mouse') {
      if (event.button !== 0 && event.button !== 2) return;
      if (event.button === 0) canvas.setPointerCapture(event.pointerId);
      calculator.pointerDown(...at(event), event.button);
      afterInput();
      return;
    }
    if (touch) return;
    touch = { id: event.pointerId, start: at(event), clientX: event.clientX, clientY: event.clientY, longPress: false };
    const pressed = touch;
    touch.timer = setTimeout(() => {
      pressed.longPress = true;
      calculator.pointerDown(...pressed.start, 2);
      afterInput();
    }, longPressMilliseconds);
  });

  canvas.addEventListener('pointermove', (event) => {
    if (event.pointerType === 'mouse') {
      calculator.pointerMove(...at(event));
      return;
    }
    if (touch && touch.id === event.pointerId &&
        Math.hypot(event.clientX - touch.clientX, event.clientY - touch.clientY) > longPressSlop) {
      clearTimeout(touch.timer);
    }
  });

  canvas.addEventListener('pointerup', (event) => {
    if (event.pointerType === 'mouse') {
      if (event.button !== 0) return;
      calculator.pointerUp(...at(event), 0);
      afterInput();
      return;
    }
    if (!touch || touch.id !== event.pointerId) return;
    clearTimeout(touch.timer);
    if (!touch.longPress) {
      calculator.pointerDown(...touch.start, 0);
      calculator.pointerUp(...at(event), 0);
      afterInput();
    }
    touch = null;
  });

  canvas.addEventListener('pointercancel', (event) => {
    if (event.pointerType === 'mouse') {
      calculator.pointerUp(-1, -1, 0);
      afterInput();
    } else if (touch && touch.id === event.pointerId) {
      clearTimeout(touch.timer);
      touch = null;
    }
  });

  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
}
