// The co-longitude by tables.
