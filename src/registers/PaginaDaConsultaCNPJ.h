#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class TClssAux;

// The revenue service's CNPJ result page as the lookup reads it: each value
// stands on the line after its label. The page is outside data: its values
// are only ever copied into fields, cut to the widths of the columns they
// reach.

// The labels, as the lookup window's hidden boxes carry them in their hints.
namespace RotulosDaConsultaCNPJ {
inline const QString Nome = QStringLiteral("NOME EMPRESARIAL");
inline const QString Inscricao = QStringLiteral("NÚMERO DE INSCRIÇÃO");
inline const QString Logradouro = QStringLiteral("LOGRADOURO");
inline const QString Numero = QStringLiteral("NÚMERO");
inline const QString Complemento = QStringLiteral("COMPLEMENTO");
inline const QString Cep = QStringLiteral("CEP");
inline const QString Bairro = QStringLiteral("BAIRRO/DISTRITO");
inline const QString Municipio = QStringLiteral("MUNICÍPIO");
inline const QString UF = QStringLiteral("UF");
inline const QString Atividade = QStringLiteral("CÓDIGO E DESCRIÇÃO DA ATIVIDADE ECONÔMICA PRINCIPAL");
inline const QString NaturezaJuridica = QStringLiteral("CÓDIGO E DESCRIÇÃO DA NATUREZA JURÍDICA");
// The eleven, in the order of the window's boxes.
const QStringList& Todos();
}  // namespace RotulosDaConsultaCNPJ

// The page's text split into lines (CR LF, LF or CR).
QStringList LinhasDaPagina(const QString& texto);

// For every line in order and every label: a line that, trimmed, equals the
// label exactly gives the label the next line, trimmed. A label repeated on
// the page keeps the value after its last occurrence; a label on the last
// line leaves its value as it was. `caixas` holds the values by label.
void LeDadosDaPagina(const QStringList& linhas, const QStringList& rotulos, QHash<QString, QString>& caixas);

// The values read into the holder: street and complement joined, the
// postcode and the activity without ".", "/" and "-", the city located by
// name in the city register (empty when no city has that name).
void RepassaParaClasse(const QHash<QString, QString>& caixas, TClssAux& aux);

// The text a browser would show for a page's source: scripts, styles and
// comments dropped, a line break for every block, entities decoded, blank
// lines left out.
QString TextoDoCodigoFonte(const QString& html);
