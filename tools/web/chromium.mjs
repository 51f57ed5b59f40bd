// Headless Chromium over the DevTools protocol, for the web game's checks in a real browser: starts the
// browser (software WebGL, a fresh profile removed at the end), opens one page
// that the checks drive, and ends the run with a status.
//
//   const browser = await Chromium.launch('touch-check', { width: 540, height: 960 });
//   const page = await browser.openPage();
//   page.on('Runtime.consoleAPICalled', (params) => ...);
//   await page.send('Page.navigate', { url });
//   browser.finish(0, 'saw the win');          // prints the reason, closes the browser and exits
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export class Chromium {
  // Starts the browser with a window of the given size; `name` prefixes the lines it prints. With
  // soundNeedsTap the page's sound stays suspended until a tap, as on a phone; else it may start at once.
  static async launch(name, { width, height, soundNeedsTap = false }) {
    const profile = mkdtempSync(join(tmpdir(), 'honeyvac-chromium-'));
    const child = spawn('chromium', [
      '--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      `--autoplay-policy=${soundNeedsTap ? 'document-user-activation-required' : 'no-user-gesture-required'}`, `--window-size=${width},${height}`,
      `--user-data-dir=${profile}`, '--remote-debugging-port=0', 'about:blank'],
    { stdio: ['ignore', 'ignore', 'pipe'] });
    // The browser prints its DevTools address on standard error.
    const address = await new Promise((resolve) => {
      let text = '';
      child.stderr.on('data', (chunk) => {
        text += chunk;
        const found = text.match(/DevTools listening on (ws:\/\/\S+)/);
        if (found) resolve(found[1]);
      });
    });
    const socket = new WebSocket(address);
    await new Promise((resolve) => socket.addEventListener('open', resolve));
    return new Chromium(name, child, profile, socket);
  }

  constructor(name, child, profile, socket) {
    this.name = name;
    this.child = child;
    this.profile = profile;
    this.socket = socket;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    socket.addEventListener('message', (event) => {
      const message = JSON.parse(event.data);
      if (message.id && this.pending.has(message.id)) {
        this.pending.get(message.id)(message);
        this.pending.delete(message.id);
      } else {
        for (const listener of this.listeners) listener(message);
      }
    });
  }

  // Sends a command to the browser (or to one page's session) and resolves to its whole answer.
  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    this.socket.send(JSON.stringify({ id, method, params, sessionId }));
    return new Promise((resolve) => this.pending.set(id, resolve));
  }

  // Calls listener(message) for every event of the browser and its pages.
  listen(listener) {
    this.listeners.push(listener);
  }

  // Opens a blank page and attaches to it.
  async openPage() {
    const { result: { targetId } } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { result: { sessionId } } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    return new ChromiumPage(this, targetId, sessionId);
  }

  // Prints why the run ends, closes the browser, removes its profile and exits with status.
  finish(status, why) {
    console.log(`${this.name}: ${why}`);
    this.child.on('exit', () => {
      // Its helper processes may still be writing the profile for a moment.
      try {
        rmSync(this.profile, { recursive: true, force: true, maxRetries: 25, retryDelay: 200 });
      } catch (error) {
        console.log(`${this.name}: left ${this.profile} behind (${error.code})`);
      }
      process.exit(status);
    });
    // Closed from inside, the browser ends its helper processes before it exits; killed, it may leave
    // them writing the profile.
    this.send('Browser.close');
    setTimeout(() => this.child.kill(), 5000).unref();
  }
}

// One page of the browser: commands go to its session, and only its events reach its listeners.
export class ChromiumPage {
  constructor(browser, targetId, sessionId) {
    this.browser = browser;
    this.targetId = targetId;
    this.sessionId = sessionId;
  }

  // Sends a command to this page; resolves to the answer's result, rejects with the protocol's error.
  async send(method, params = {}) {
    const answer = await this.browser.send(method, params, this.sessionId);
    if (answer.error) throw new Error(`${method}: ${answer.error.message}`);
    return answer.result;
  }

  // Calls listener(params) for each event `method` of this page.
  on(method, listener) {
    this.browser.listen((message) => {
      if (message.sessionId === this.sessionId && message.method === method) listener(message.params);
    });
  }

  // Evaluates a JavaScript expression in the page (awaiting a promise) and resolves to its value.
  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate',
      { expression, returnByValue: true, awaitPromise: true });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
    return result.value;
  }

  // A PNG of what the page shows now.
  async screenshot() {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }
}

// The text of a console call as the page's developer would read it.
export function consoleText(params) {
  return params.args.map((arg) => arg.value ?? arg.description ?? '').join(' ');
}
