CREATE TABLE international_preferences_new (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    language TEXT NOT NULL DEFAULT 'fr' CHECK (language IN ('fr', 'en', 'es', 'pt', 'de')),
    locale TEXT NOT NULL DEFAULT 'fr-FR'
        CHECK (locale IN ('fr-FR', 'en-US', 'es-ES', 'pt-PT', 'de-DE')),
    main_currency TEXT NOT NULL DEFAULT 'EUR'
        CHECK (length(main_currency) = 3 AND main_currency = upper(main_currency))
);

INSERT INTO international_preferences_new (id, language, locale, main_currency)
SELECT id, language, locale, main_currency
FROM international_preferences;

DROP TABLE international_preferences;

ALTER TABLE international_preferences_new RENAME TO international_preferences;
