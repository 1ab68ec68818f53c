import QuartzelControl

Quartzel {}
