// Library entry point; replaced as the control lands.
