// Lets a target exist that has only headers.
