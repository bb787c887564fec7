// The window, the GL context, the sound device and the real clock.
