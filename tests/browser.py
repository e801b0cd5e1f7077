"""Headless Chromium driven through its DevTools pipe, for the tests of the
pages: a page loaded at a given width, measured with JavaScript, taken as
a PNG as tall as it is, and printed to PDF.

Chromium's own --screenshot lays a page out at 500 pixels at the least,
so the browser is driven through --remote-debugging-pipe, which sets the
viewport to a phone's width.
"""
import base64
import fcntl
import json
import os
import select
import subprocess
import tempfile


class Browser:
    """Headless Chromium driven through --remote-debugging-pipe: commands go
    in on descriptor 3, answers and events come out on descriptor 4, each a
    JSON text ended by a NUL byte."""

    def __init__(self, chromium):
        profile = tempfile.mkdtemp()
        flags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                 '--disable-background-networking', '--disable-component-update', '--disable-sync',
                 '--disable-extensions', '--user-data-dir=' + profile, '--hide-scrollbars']
        if hasattr(os, 'geteuid') and os.geteuid() == 0:
            flags.append('--no-sandbox')  # Chromium will not start as root with its sandbox
        into, self.send = os.pipe()
        self.recv, out = os.pipe()
        high = [fcntl.fcntl(fd, fcntl.F_DUPFD, 10) for fd in (into, out)]

        def pipes():
            os.dup2(high[0], 3)
            os.dup2(high[1], 4)

        self.proc = subprocess.Popen([chromium] + flags + ['--remote-debugging-pipe', 'about:blank'],
                                     pass_fds=[3, 4] + high, preexec_fn=pipes, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        for fd in [into, out] + high:
            os.close(fd)
        self.buf, self.ids, self.events = b'', 0, []
        target = self.call('Target.createTarget', url='about:blank')['targetId']
        self.session = self.call('Target.attachToTarget', targetId=target, flatten=True)['sessionId']
        for domain in ('Page', 'Network', 'Runtime', 'Log'):
            self.call(domain + '.enable')

    def message(self):
        while b'\0' not in self.buf:
            if not select.select([self.recv], [], [], 60)[0]:
                raise RuntimeError('the browser said nothing for a minute')
            chunk = os.read(self.recv, 1 << 20)
            if not chunk:
                raise RuntimeError('the browser went away')
            self.buf += chunk
        text, self.buf = self.buf.split(b'\0', 1)
        return json.loads(text)

    def call(self, method, **params):
        self.ids += 1
        msg = {'id': self.ids, 'method': method, 'params': params}
        if method not in ('Target.createTarget', 'Target.attachToTarget'):
            msg['sessionId'] = self.session
        os.write(self.send, json.dumps(msg).encode() + b'\0')
        while True:
            m = self.message()
            if m.get('id') == self.ids:
                if 'error' in m:
                    raise RuntimeError('%s: %s' % (method, m['error']))
                return m['result']
            self.events.append(m)

    def load(self, path, width, height=800):
        """Loads the file in a viewport of width CSS pixels; returns what
        it fetched and the errors it reported."""
        self.call('Emulation.setDeviceMetricsOverride', width=width, height=height,
                  deviceScaleFactor=1, mobile=width < 500)
        self.events = []
        self.call('Page.navigate', url='file://' + path)
        while not any(e.get('method') == 'Page.loadEventFired' for e in self.events):
            self.events.append(self.message())
        fetched = [e['params']['request']['url'] for e in self.events
                   if e.get('method') == 'Network.requestWillBeSent']
        errors = [e for e in self.events if e.get('method') == 'Runtime.exceptionThrown' or
                  (e.get('method') == 'Log.entryAdded' and e['params']['entry']['level'] == 'error')]
        return fetched, errors

    def media(self, kind):
        """Shows the page as the given CSS media, 'print' or '' for the screen."""
        self.call('Emulation.setEmulatedMedia', media=kind)

    def js(self, expression):
        return self.call('Runtime.evaluate', expression=expression, returnByValue=True)['result']['value']

    def png(self, out):
        """The whole page, as tall as it is."""
        size = self.call('Page.getLayoutMetrics')['cssContentSize']
        shot = self.call('Page.captureScreenshot', format='png', captureBeyondViewport=True,
                         clip={'x': 0, 'y': 0, 'width': size['width'], 'height': size['height'], 'scale': 1})
        with open(out, 'wb') as f:
            f.write(base64.b64decode(shot['data']))

    def pdf(self, out, inches):
        pdf = self.call('Page.printToPDF', paperWidth=inches[0], paperHeight=inches[1],
                        printBackground=True, marginTop=0.4, marginBottom=0.4, marginLeft=0.4, marginRight=0.4)
        with open(out, 'wb') as f:
            f.write(base64.b64decode(pdf['data']))

    def close(self):
        try:
            self.call('Browser.close')
        except (RuntimeError, OSError):
            pass
        self.proc.wait(30)
