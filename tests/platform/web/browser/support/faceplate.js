// Where things are on the faceplate, in canvas pixels at scale 1, read from
// the one source of the face, resources/faceplate.layout.
const fs = require('node:fs');
const paths = require('./paths');

function readLayout() {
  const lines = fs.readFileSync(paths.layout(), 'utf8').split('\n').map((line) => line.replace(/#.*/, '').trim().split(/\s+/));
  const numbers = (name) => lines.find((words) => words[0] === name).slice(1).filter((w) => /^\d+$/.test(w)).map(Number);
  const [columnsAndWidth, rows, heights] = [numbers('key-columns'), numbers('key-rows'), numbers('key-heights')];
  const width = columnsAndWidth.pop();
  const [left, top, w, h] = numbers('display');
  return {
    display: { left, top, width: w, height: h },
    // The middle of the key with this KeyCode (column, then row).
    key(keyCode) {
      const column = Math.floor(keyCode / 10) - 1;
      const row = keyCode % 10 - 1;
      return { x: columnsAndWidth[column] + Math.floor(width / 2), y: rows[row] + Math.floor(heights[row] / 2) };
    },
  };
}

module.exports = { faceplate: readLayout() };
