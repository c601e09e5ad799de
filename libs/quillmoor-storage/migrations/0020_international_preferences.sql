CREATE TABLE international_preferences (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    language TEXT NOT NULL DEFAULT 'fr' CHECK (language IN ('fr', 'en', 'es', 'pt')),
    locale TEXT NOT NULL DEFAULT 'fr-FR' CHECK (locale IN ('fr-FR', 'en-US', 'es-ES', 'pt-PT')),
    main_currency TEXT NOT NULL DEFAULT 'EUR'
        CHECK (length(main_currency) = 3 AND main_currency = upper(main_currency))
);

INSERT INTO international_preferences (id) VALUES (1);
