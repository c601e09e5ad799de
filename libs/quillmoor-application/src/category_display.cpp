/*
 * Finds the names under which categories and groups are shown in a given language, and sorts
 * categories by those names. Built-in names come from a fixed table searched by key, and a
 * category's translation applies only while its stored name is still the French one from the
 * table, so a renamed category keeps the user's wording. Group names build on category names: the
 * group's root category decides first, then the table, then the stored group name. Paths and
 * sorting are put together from these two lookups, which is why they need the whole category list
 * and not just one category.
 */
#include "quillmoor/application/category_display.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <tuple>
#include <utility>

#include "quillmoor/domain/text.hpp"

namespace quillmoor::application::category_display {
namespace {

using domain::Category;

// One line per key: the key, then the French, English, Spanish, Portuguese and
// German names, separated by ";". The French names are those under which the
// built-in catalogue stores its categories and groups.
constexpr std::string_view translations[] = {
    "group:Abonnement/factures;Abonnement/factures;Subscriptions and bills;Suscripciones y facturas;Subscrições e "
    "faturas;Abonnements und Rechnungen",
    "abonnement_factures.assurance_habitation;Assurance habitation;Home insurance;Seguro del hogar;Seguro de "
    "habitação;Hausratversicherung",
    "abonnement_factures.charges;Charges;Service charges;Gastos de comunidad;Despesas de condomínio;Nebenkosten",
    "abonnement_factures.chauffage;Chauffage;Heating;Calefacción;Aquecimento;Heizung",
    "abonnement_factures.eau;Eau;Water;Agua;Água;Wasser",
    "abonnement_factures.electricite;Électricité;Electricity;Electricidad;Eletricidade;Strom",
    "abonnement_factures.internet;Internet;Internet;Internet;Internet;Internet",
    "abonnement_factures.loyer;Loyer;Rent;Alquiler;Renda;Miete",
    "abonnement_factures.menage;Ménage;Housekeeping;Limpieza del hogar;Limpeza doméstica;Haushaltsreinigung",
    "abonnement_factures.portable;Portable;Mobile phone;Teléfono móvil;Telemóvel;Mobiltelefon",
    "abonnement_factures.remb_credit_conso;Remb. crédit conso;Consumer loan repayment;Devolución de crédito al "
    "consumo;Reembolso de crédito ao consumo;Rückzahlung Konsumkredit",
    "abonnement_factures.remb_pret_immobilier;Remb. prêt immobilier;Home loan repayment;Devolución de préstamo "
    "hipotecario;Reembolso de crédito à habitação;Rückzahlung Immobiliendarlehen",
    "abonnement_factures.salarie_a_domicile;Salarié à domicile;Home employee;Empleado del hogar;Empregado "
    "doméstico;Haushaltshilfe",
    "abonnement_factures.service_d_entretien;Service d'entretien;Maintenance service;Servicio de mantenimiento;Serviço "
    "de manutenção;Wartungsdienst",
    "abonnement_factures.telephone;Téléphone;Telephone;Teléfono;Telefone;Telefon",
    "abonnement_factures.tv_cable;TV/Câble;TV/Cable;TV/Cable;TV/Cabo;TV/Kabel",
    "group:Alimentation;Alimentation;Food;Alimentación;Alimentação;Lebensmittel",
    "alimentation.cafe_bar;Café/bar;Café/bar;Café/bar;Café/bar;Café/Bar",
    "alimentation.epicerie;Épicerie;Groceries;Comestibles;Mercearia;Lebensmitteleinkäufe",
    "alimentation.restaurant;Restaurant;Restaurant;Restaurante;Restaurante;Restaurant",
    "group:Animaux domestiques;Animaux domestiques;Pets;Mascotas;Animais de estimação;Haustiere",
    "animaux_domestiques.alimentation;Alimentation;Pet food;Comida para mascotas;Alimentação;Tierfutter",
    "animaux_domestiques.fournitures_diverses;Fournitures diverses;Miscellaneous supplies;Suministros varios;Artigos "
    "diversos;Verschiedenes Zubehör",
    "animaux_domestiques.frais_de_garde;Frais de garde;Pet sitting;Cuidado de mascotas;Guarda de animais;Tierbetreuung",
    "animaux_domestiques.veterinaire;Vétérinaire;Vet;Veterinario;Veterinário;Tierarzt",
    "group:Auto/moto;Auto/moto;Car/motorbike;Coche/moto;Automóvel/mota;Auto/Motorrad",
    "auto_moto.accessoires;Accessoires;Accessories;Accesorios;Acessórios;Zubehör",
    "auto_moto.assurance_auto_moto;Assurance Auto/moto;Car/motorbike insurance;Seguro de coche/moto;Seguro "
    "automóvel/mota;Kfz-Versicherung",
    "auto_moto.carburant;Carburant;Fuel;Combustible;Combustível;Kraftstoff",
    "auto_moto.entretien_reparations;Entretien/réparations;Maintenance/repairs;Mantenimiento/reparaciones;Manutenção/"
    "reparações;Wartung/Reparaturen",
    "auto_moto.parking_peage;Parking/péage;Parking/tolls;Aparcamiento/peaje;Estacionamento/portagens;Parken/Maut",
    "auto_moto.remb_de_pret;Remb. de prêt;Loan repayment;Devolución de préstamo;Reembolso de "
    "empréstimo;Kreditrückzahlung",
    "group:Crédits et emprunts;Crédits et emprunts;Loans and borrowing;Créditos y préstamos;Créditos e "
    "empréstimos;Kredite und Darlehen",
    "credits_et_emprunts.credit_immobilier;Crédit immobilier;Mortgage;Crédito hipotecario;Crédito à "
    "habitação;Immobilienkredit",
    "group:Autres revenus;Autres revenus;Other income;Otros ingresos;Outros rendimentos;Sonstige Einnahmen",
    "autres_revenus.accident_du_travail;Accident du travail;Work accident benefits;Accidente laboral;Acidente de "
    "trabalho;Arbeitsunfall",
    "autres_revenus.allocations_de_chomage;Allocations de chômage;Unemployment benefits;Prestación por "
    "desempleo;Subsídio de desemprego;Arbeitslosengeld",
    "autres_revenus.allocations_familiales;Allocations familiales;Family allowance;Prestaciones familiares;Abono de "
    "família;Kindergeld",
    "autres_revenus.capital_de_pret_recu;Capital de prêt reçu;Loan capital received;Capital de préstamo "
    "recibido;Capital de empréstimo recebido;Erhaltenes Darlehenskapital",
    "autres_revenus.credit_d_impots;Crédit d'impôts;Tax credit;Crédito fiscal;Crédito fiscal;Steuergutschrift",
    "autres_revenus.dons_et_cadeaux;Dons et cadeaux;Gifts received;Donaciones y regalos;Doações e presentes;Spenden "
    "und Geschenke",
    "autres_revenus.heritage;Héritage;Inheritance;Herencia;Herança;Erbschaft",
    "autres_revenus.jeux;Jeux;Gambling winnings;Juegos;Jogos;Spielgewinne",
    "autres_revenus.option_d_achat_d_actions;Option d'achat d'actions;Stock options;Opciones sobre acciones;Opções "
    "sobre ações;Aktienoptionen",
    "group:Divers;Divers;Miscellaneous;Varios;Diversos;Verschiedenes",
    "divers.cadeaux;Cadeaux;Gifts;Regalos;Presentes;Geschenke",
    "divers.dons_caritatifs;Dons caritatifs;Charitable donations;Donaciones benéficas;Donativos;Spenden",
    "divers.responsabilite_civile;Responsabilité civile;Liability insurance;Responsabilidad civil;Responsabilidade "
    "civil;Haftpflichtversicherung",
    "divers.retrait_d_especes;Retrait d'espèces;Cash withdrawal;Retirada de efectivo;Levantamento de "
    "numerário;Bargeldabhebung",
    "group:Enfants;Enfants;Children;Hijos;Filhos;Kinder",
    "enfants.activite_sportive_culturelle;Activité sportive/culturelle;Sports/cultural activities;Actividad "
    "deportiva/cultural;Atividade desportiva/cultural;Sport-/Kulturaktivitäten",
    "enfants.assurance_scolaire;Assurance scolaire;School insurance;Seguro escolar;Seguro escolar;Schulversicherung",
    "enfants.frais_de_cantine;Frais de cantine;School meals;Comedor escolar;Refeições escolares;Schulessen",
    "enfants.frais_de_garde;Frais de garde;Childcare;Guardería;Creche e ama;Kinderbetreuung",
    "enfants.frais_de_scolarite;Frais de scolarité;School fees;Matrícula escolar;Propinas escolares;Schulgebühren",
    "enfants.frais_divers;Frais divers;Miscellaneous expenses;Gastos varios;Despesas diversas;Sonstige Ausgaben",
    "enfants.remb_pret_etudiant;Remb. prêt étudiant;Student loan repayment;Devolución de préstamo de "
    "estudios;Reembolso de empréstimo estudantil;Rückzahlung Studienkredit",
    "group:Épargne;Épargne;Savings;Ahorro;Poupança;Sparen",
    "epargne.assurancevie;Assurancevie;Life insurance;Seguro de vida;Seguro de vida;Lebensversicherung",
    "epargne.livrets_divers;Livrets/Divers;Savings accounts/other;Cuentas de ahorro/varios;Contas "
    "poupança/diversos;Sparbücher/Sonstiges",
    "group:Équipement du logement;Équipement du logement;Home equipment;Equipamiento del hogar;Equipamento da "
    "casa;Wohnungsausstattung",
    "equipement_du_logement.ameublement;Ameublement;Furniture;Muebles;Mobiliário;Möbel",
    "equipement_du_logement.bricolage_outils;Bricolage / Outils;DIY / Tools;Bricolaje / Herramientas;Bricolage / "
    "Ferramentas;Heimwerken / Werkzeug",
    "equipement_du_logement.electromenager;Électroménager;Household "
    "appliances;Electrodomésticos;Eletrodomésticos;Haushaltsgeräte",
    "equipement_du_logement.jardinage;Jardinage;Gardening;Jardinería;Jardinagem;Gartenarbeit",
    "equipement_du_logement.ordinateur_et_accessoires;Ordinateur et accessoires;Computer and accessories;Ordenador y "
    "accesorios;Computador e acessórios;Computer und Zubehör",
    "equipement_du_logement.remb_de_credit_equipement;Remb. de crédit équipement;Equipment loan repayment;Devolución "
    "de crédito de equipamiento;Reembolso de crédito de equipamento;Rückzahlung Anschaffungskredit",
    "equipement_du_logement.television_et_accessoires;Télévision et accessoires;Television and accessories;Televisión "
    "y accesorios;Televisão e acessórios;Fernseher und Zubehör",
    "equipement_du_logement.travaux_decoration;Travaux / Décoration;Renovation / Decoration;Obras / Decoración;Obras / "
    "Decoração;Renovierung / Dekoration",
    "group:Frais bancaires;Frais bancaires;Bank charges;Gastos bancarios;Encargos bancários;Bankgebühren",
    "frais_bancaires.agios;Agios;Overdraft interest;Intereses de descubierto;Juros de descoberto;Überziehungszinsen",
    "frais_bancaires.carte_de_paiement_de_credit;Carte de paiement/de crédit;Debit/credit card;Tarjeta de "
    "débito/crédito;Cartão de débito/crédito;Debit-/Kreditkarte",
    "frais_bancaires.frais_divers;Frais divers;Miscellaneous charges;Gastos varios;Encargos diversos;Sonstige Gebühren",
    "frais_bancaires.interets_verses;Intérêts versés;Interest paid;Intereses pagados;Juros pagos;Gezahlte Zinsen",
    "frais_bancaires.services_abonnement;Services / Abonnement;Services / Subscription;Servicios / "
    "Suscripción;Serviços / Subscrição;Dienste / Abonnement",
    "group:Frais professionnels;Frais professionnels;Business expenses;Gastos profesionales;Despesas "
    "profissionais;Berufliche Ausgaben",
    "frais_professionnels.non_rembourses;Non remboursés;Not reimbursed;No reembolsados;Não reembolsadas;Nicht "
    "erstattet",
    "frais_professionnels.rembourses;Remboursés;Reimbursed;Reembolsados;Reembolsadas;Erstattet",
    "group:Habillement;Habillement;Clothing;Ropa;Vestuário;Kleidung",
    "habillement.accessoires;Accessoires;Accessories;Accesorios;Acessórios;Accessoires",
    "habillement.chaussures;Chaussures;Shoes;Calzado;Calçado;Schuhe",
    "habillement.vetements;Vêtements;Clothes;Prendas de vestir;Roupa;Bekleidung",
    "group:Impôts;Impôts;Taxes;Impuestos;Impostos;Steuern",
    "impots.autres_impots;Autres impôts;Other taxes;Otros impuestos;Outros impostos;Sonstige Steuern",
    "impots.cotisations_securite_sociale;Cotisations Sécurité sociale;Social security contributions;Cotizaciones a la "
    "Seguridad Social;Contribuições para a Segurança Social;Sozialversicherungsbeiträge",
    "impots.impots_locaux;Impôts locaux;Local taxes;Impuestos locales;Impostos locais;Kommunalsteuern",
    "impots.impots_sur_le_revenu;Impôts sur le revenu;Income tax;Impuesto sobre la renta;Imposto sobre o "
    "rendimento;Einkommensteuer",
    "impots.impots_sur_le_revenuannee_prec;Impôts sur le revenuAnnée préc.;Previous-year income tax;Impuesto sobre la "
    "renta del año anterior;Imposto sobre o rendimento do ano anterior;Einkommensteuer des Vorjahres",
    "group:Loisirs/culture/sport;Loisirs/culture/sport;Leisure/culture/sport;Ocio/cultura/deporte;Lazer/cultura/"
    "desporto;Freizeit/Kultur/Sport",
    "loisirs_culture_sport.achat_cd_dvd;Achat CD/DVD;CD/DVD purchases;Compra de CD/DVD;Compra de CD/DVD;CD-/DVD-Käufe",
    "loisirs_culture_sport.activite_sportive;Activité sportive;Sports activities;Actividad deportiva;Atividade "
    "desportiva;Sportaktivitäten",
    "loisirs_culture_sport.articles_de_sport;Articles de sport;Sporting goods;Artículos deportivos;Artigos de "
    "desporto;Sportartikel",
    "loisirs_culture_sport.cinema_spectacle;Cinéma/spectacle;Cinema/shows;Cine/espectáculos;Cinema/espetáculos;Kino/"
    "Veranstaltungen",
    "loisirs_culture_sport.jeux;Jeux;Games;Juegos;Jogos;Spiele",
    "loisirs_culture_sport.journaux;Journaux;Newspapers;Periódicos;Jornais;Zeitungen",
    "loisirs_culture_sport.livres;Livres;Books;Libros;Livros;Bücher",
    "loisirs_culture_sport.location_dvd;Location DVD;DVD rental;Alquiler de DVD;Aluguer de DVD;DVD-Verleih",
    "loisirs_culture_sport.manifestation_sportives;Manifestation sportives;Sporting events;Eventos deportivos;Eventos "
    "desportivos;Sportveranstaltungen",
    "loisirs_culture_sport.musees_expositions;Musées/expositions;Museums/exhibitions;Museos/exposiciones;Museus/"
    "exposições;Museen/Ausstellungen",
    "group:Placements;Placements;Investments;Inversiones;Investimentos;Geldanlagen",
    "placements.dividendes;Dividendes;Dividends;Dividendos;Dividendos;Dividenden",
    "placements.interets;Intérêts;Interest;Intereses;Juros;Zinsen",
    "placements.plusvalues;Plusvalues;Capital gains;Plusvalías;Mais-valias;Kursgewinne",
    "placements.plusvalues_immobilieres;Plusvalues immobilières;Property capital gains;Plusvalías "
    "inmobiliarias;Mais-valias imobiliárias;Immobiliengewinne",
    "placements.revenus_locatifs;Revenus locatifs;Rental income;Ingresos por alquiler;Rendimentos "
    "prediais;Mieteinnahmen",
    "group:Retraite;Retraite;Retirement;Jubilación;Reforma;Ruhestand",
    "retraite.pensions;Pensions;Pensions;Pensiones;Pensões;Renten",
    "retraite.retraite_complementaire;Retraite complémentaire;Supplementary pension;Pensión complementaria;Reforma "
    "complementar;Zusatzrente",
    "retraite.regime_general;Régime général;State pension;Régimen general;Regime geral;Gesetzliche Rente",
    "group:Santé;Santé;Health;Salud;Saúde;Gesundheit",
    "sante.complementaire_sante;Complémentaire santé;Health insurance;Seguro médico complementario;Seguro de saúde "
    "complementar;Zusatzkrankenversicherung",
    "sante.dentiste;Dentiste;Dentist;Dentista;Dentista;Zahnarzt",
    "sante.hopital;Hôpital;Hospital;Hospital;Hospital;Krankenhaus",
    "sante.kinesitherapeute;Kinésithérapeute;Physiotherapist;Fisioterapeuta;Fisioterapeuta;Physiotherapeut",
    "sante.medecin;Médecin;Doctor;Médico;Médico;Arzt",
    "sante.oculiste;Oculiste;Eye doctor;Oculista;Oftalmologista;Augenarzt",
    "sante.pharmacie;Pharmacie;Pharmacy;Farmacia;Farmácia;Apotheke",
    "group:Soin de la personne;Soin de la personne;Personal care;Cuidado personal;Cuidados pessoais;Körperpflege",
    "soin_de_la_personne.coiffeur_estheticienne;Coiffeur/esthéticienne;Hairdresser/beautician;Peluquería/"
    "estética;Cabeleireiro/esteticista;Friseur/Kosmetik",
    "soin_de_la_personne.thalasso_remise_en_forme;Thalasso/remise en forme;Spa/fitness;Talasoterapia/puesta en "
    "forma;Talassoterapia/manutenção física;Thalasso/Fitness",
    "group:Traitements et salaires;Traitements et salaires;Wages and salaries;Sueldos y salarios;Vencimentos e "
    "salários;Löhne und Gehälter",
    "traitements_et_salaires.commissions;Commissions;Commissions;Comisiones;Comissões;Provisionen",
    "traitements_et_salaires.contributions_employeur;Contributions employeur;Employer contributions;Aportaciones del "
    "empleador;Contribuições da entidade patronal;Arbeitgeberbeiträge",
    "traitements_et_salaires.heures_supplementaires;Heures supplémentaires;Overtime;Horas extra;Horas "
    "extraordinárias;Überstunden",
    "traitements_et_salaires.primes_diverses;Primes diverses;Miscellaneous bonuses;Primas varias;Prémios "
    "diversos;Sonstige Prämien",
    "traitements_et_salaires.primes_resultat;Primes résultat;Performance bonuses;Primas por resultados;Prémios de "
    "desempenho;Erfolgsprämien",
    "traitements_et_salaires.salaire_net;Salaire net;Net salary;Salario neto;Salário líquido;Nettogehalt",
    "group:Transport;Transport;Transport;Transporte;Transportes;Verkehrsmittel",
    "transport.avion;Avion;Air travel;Avión;Avião;Flugzeug",
    "transport.metro_bus_train;Métro/Bus/Train;Metro/Bus/Train;Metro/Autobús/Tren;Metro/Autocarro/Comboio;U-Bahn/Bus/"
    "Zug",
    "transport.taxis;Taxis;Taxis;Taxis;Táxis;Taxis",
    "group:Vacances;Vacances;Holidays;Vacaciones;Férias;Urlaub",
    "vacances.alimentation_restaurant;Alimentation/restaurant;Food/restaurants;Comida/restaurantes;Alimentação/"
    "restaurantes;Verpflegung/Restaurants",
    "vacances.assurance_voyage;Assurance voyage;Travel insurance;Seguro de viaje;Seguro de viagem;Reiseversicherung",
    "vacances.divers;Divers;Miscellaneous;Varios;Diversos;Verschiedenes",
    "vacances.excursion_visite;Excursion/visite;Excursions/sightseeing;Excursiones/visitas;Excursões/visitas;Ausflüge/"
    "Besichtigungen",
    "vacances.location_de_voiture;Location de voiture;Car rental;Alquiler de coche;Aluguer de automóvel;Mietwagen",
    "vacances.logement;Logement;Accommodation;Alojamiento;Alojamento;Unterkunft",
    "vacances.sejours;Séjours;Stays;Estancias;Estadias;Aufenthalte",
    "vacances.voyage;Voyage;Travel;Viaje;Viagem;Reise",
};

// The field of a ";"-separated line, none when the line has fewer fields.
std::optional<std::string_view> field(std::string_view line, std::size_t index) {
    // Each pass cuts off one leading field with its separator. For the line "a;b;c" and index 1,
    // one pass leaves "b;c" and the return below gives "b"; index 3 runs out of separators on the
    // third pass and gives nullopt. The line is a view passed by value, so shortening it leaves
    // the table as it is.
    for (std::size_t i = 0; i < index; ++i) {
        const std::size_t separator = line.find(';');
        if (separator == std::string_view::npos) return std::nullopt;
        line.remove_prefix(separator + 1);
    }
    // On the last field find returns npos, and substr then takes everything that is left. An empty
    // field gives an empty view, which is different from the nullopt of a missing field.
    return line.substr(0, line.find(';'));
}

// Heading for categories that belong to no group; category_group_display_name picks the language.
constexpr domain::LanguageTable kCustom{
    .fr = "Personnalisées", .en = "Custom", .es = "Personalizadas", .pt = "Personalizadas", .de = "Benutzerdefiniert"};

// The built-in French names that the catalogue stores in a form no reader should see; the
// stored name stays (it is what recognises the category as built in), the screens show these.
constexpr std::array<std::pair<std::string_view, std::string_view>, 1> french_shown_names{{
    {"impots.impots_sur_le_revenuannee_prec", "Impôts sur le revenu (année préc.)"},
}};

}  // namespace

// Returns two names: the French one the catalogue stores, which shown_category_name compares with
// the stored name, and the one to show. The table is searched from the top and the first line with
// the key decides. An unknown key gives nullopt, and the callers then fall back to the stored
// name.
std::optional<PresetTranslation> preset_category_translation(std::string_view key, domain::Language language) {
    for (const std::string_view line : translations) {
        // The whole key field has to be equal, so "placements.plusvalues" does not stop at the
        // line of "placements.plusvalues_immobilieres", nor the other way round.
        if (field(line, 0) != key) continue;
        auto french = field(line, 1);
        // Field 0 is the key and field 1 the French name, so the language index is shifted by one.
        // An index of 1 reads field 2, which is "Dentist" on the line of sante.dentiste. The
        // numbering behind language_index must keep the column order of the table: a language
        // added in the middle of one has to be added in the middle of the other.
        auto localized = field(line, 1 + static_cast<std::size_t>(domain::language_index(language)));
        // A line with too few fields ends the search without a translation. Callers then show the
        // stored name, the same as for an unknown key.
        if (!french || !localized) return std::nullopt;
        // Only the shown name is replaced here; the first member stays the table's French name.
        // For impots.impots_sur_le_revenuannee_prec the stored "Impôts sur le revenuAnnée préc."
        // is still recognised, while French readers see "Impôts sur le revenu (année préc.)".
        // Putting the nicer text into the table instead would make the comparison in
        // shown_category_name fail for categories already stored, in every language.
        if (language == domain::Language::French) {
            for (const auto& [shown_key, shown] : french_shown_names) {
                if (shown_key == key) return PresetTranslation{*french, shown};
            }
        }
        return PresetTranslation{*french, *localized};
    }
    return std::nullopt;
}

// Decides between translation and stored text. With the key alimentation.epicerie and German, the
// stored name "Épicerie" is shown as "Lebensmitteleinkäufe", but a stored "Marché" stays "Marché",
// because the user has renamed the category.
std::string shown_category_name(const std::optional<std::string>& preset_key, std::string_view stored_name,
                                domain::Language language) {
    if (preset_key) {
        const auto translation = preset_category_translation(*preset_key, language);
        // The comparison is exact, so a change of case, accent or spacing already counts as a
        // rename. It uses the French name whatever the display language, since that is the form in
        // which built-in names are stored.
        if (translation && translation->french == stored_name) return std::string{translation->localized};
    }
    // Reached without a preset key, with a key the table does not know, and after a rename.
    return std::string{stored_name};
}

std::string category_display_name(const Category& category, domain::Language language) {
    return shown_category_name(category.preset_key(), category.name(), language);
}

// Tries three sources in order: the group's root category, the table line of the group, and the
// plain group name. It always returns a name, even when the list holds no category of that group.
std::string group_display_name_by_key(std::string_view group_name, const std::vector<Category>& categories,
                                      domain::Language language) {
    // The test for a value has to come before the dereference, as a category may have no group.
    // The comparison uses the stored group name, not the shown one, so it gives the same answer in
    // every language.
    const auto in_group = [&](const Category& c) { return c.group_name() && *c.group_name() == group_name; };
    for (const Category& c : categories) {
        // The first root in list order wins. Its name follows the usual rename rule, so a user who
        // renames the root category renames the heading of the whole group with it.
        if (in_group(c) && c.is_group_root()) return category_display_name(c, language);
    }
    // Without a root, the table is asked only if at least one category of the group carries a
    // preset key. A group "Santé" with a built-in category in it shows as "Health" in English,
    // while a group of the same name holding just the user's own categories keeps "Santé".
    if (std::ranges::any_of(categories, [&](const Category& c) { return in_group(c) && c.preset_key(); })) {
        // Group lines in the table are keyed by "group:" plus the French name, for example
        // "group:Santé". No rename check is needed as for categories, because the stored name is
        // part of the key and a changed name finds no line. The key is a temporary string that
        // ends with this statement; the names in the result come from the table and do not depend
        // on it.
        const auto translation = preset_category_translation("group:" + std::string{group_name}, language);
        if (translation) return std::string{translation->localized};
    }
    return std::string{group_name};
}

// Pass the full category list, not a filtered one: if the group's root is left out, a renamed root
// no longer decides the heading and the name can differ from the one shown elsewhere.
std::string category_group_display_name(const Category& category, const std::vector<Category>& categories,
                                        domain::Language language) {
    // This return also protects the dereference of the group name below.
    if (!category.group_name()) return std::string{domain::pick_language(kCustom, language)};
    return group_display_name_by_key(*category.group_name(), categories, language);
}

// Builds "group › category". In English, "Dentiste" with the key sante.dentiste in the group
// "Santé" gives "Health › Dentist" when the list has no root for that group. A category that has
// no group and is not a root gets the Custom heading in front.
std::string category_path_name(const Category& category, const std::vector<Category>& categories,
                               domain::Language language) {
    std::string name = category_display_name(category, language);
    // A root gives its own name to its group, so a prefix would show the same name twice.
    if (category.is_group_root()) return name;
    return category_group_display_name(category, categories, language) + " \u203A " + name;
}

// Sorts in place by computing one key per category, ordering the keys and then writing the
// categories back in that order. The names are worked out once per category and not again at each
// comparison.
void sort_by_shown_names(std::vector<Category>& categories, domain::Language language) {
    // Nothing to order with zero or one category, so the copy and the keys are skipped.
    if (categories.size() < 2) return;
    using Key = std::tuple<std::string, bool, std::string, std::string, std::string, std::size_t>;
    // The copy is needed for the write-back at the end. If the sorted order is 2, 0, 1, slot 0 is
    // overwritten first, and slot 1 then still needs the category that used to be in slot 0.
    const std::vector<Category> snapshot = categories;
    std::vector<std::pair<Key, std::size_t>> keys;
    keys.reserve(snapshot.size());
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        const Category& c = snapshot[i];
        // The tuple compares from left to right: shown group name, root before the others (false
        // sorts before true), shown category name, then stored group name and id to separate equal
        // shown names. The position comes last and makes every key different, so the result is the
        // same on each run although std::ranges::sort does not keep equal elements in order. Each
        // group name may scan the whole snapshot, so the work can grow with the square of the
        // list's length.
        keys.emplace_back(Key{display_sort_key(category_group_display_name(c, snapshot, language), language),
                              !c.is_group_root(), display_sort_key(category_display_name(c, language), language),
                              c.group_name().value_or(std::string{}), c.id().to_string(), i},
                          i);
    }
    // The projection compares the keys alone; the second member of each pair just travels along as
    // the old position.
    std::ranges::sort(keys, {}, &std::pair<Key, std::size_t>::first);
    // Slot i receives the category whose old position is stored with the i-th key.
    for (std::size_t i = 0; i < keys.size(); ++i) categories[i] = snapshot[keys[i].second];
}

}  // namespace quillmoor::application::category_display
