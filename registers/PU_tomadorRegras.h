#pragma once

#include "data/ConsultaSql.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class Database;
class Transaction;
class TDM;

// Rules of the service-taker register that need no window.
namespace kx::registers {

inline const QString MsgTomadorComFolha =
    QStringLiteral("Não é permitido excluir Tomadar que possua algum empregado anteriormente vinculado");
inline const QString MsgEnderecoTomador = QStringLiteral(
    "Dados obrigatórios não preenchidos !!\r\n-> Endereço <-\r\n-> Número <-\r\n-> Bairro <-\r\n-> Cidade <-\r\n"
    "-> Estado <-\r\n-> CEP <-");

// The first 8 characters of the company's inscription without punctuation.
QString codigoTomadorInicial(const QString &cpfCnpj);
// The company's takers; ordem is the order item (0 code, 1 name, 2
// inscription, 3 state, city, district and street).
kx::data::ConsultaSql consultaTomadores(const QVariant &codEmp, int ordem = 0);
// When PS_Tomador is empty, the working company becomes its first
// (inactive) taker. True when a row was created.
bool garanteTomadorInicial(TDM &dm);
// Whether payroll result lines of the company refer to the taker.
bool tomadorTemFolha(Database *db, Transaction *tr, const QVariant &codEmp, const QString &codTomador);
// Any of the address columns blank after trimming.
bool faltaEnderecoTomador(const QStringList &endereco);
// Item of "Tipo Inscrição" (0 CNPJ, 1 CPF, 2 CAEPF, 3 CNO) for a stored number.
int itemInscricaoTomador(const QString &armazenado);
// Item of a contractor or owner kind (0 "1 CNPJ", 1 "2 CPF"), -1 none.
int itemInscricaoContratante(const QString &armazenado);

struct TipoLotacao
{
    QString codigo;
    QString curto;  // shown for a stored code
    QString longo;  // the combo's item
};
const std::vector<TipoLotacao> &tiposLotacao();
// The short text of a stored code; empty for an empty or unknown code.
QString textoCurtoLotacao(const QString &codigo);

} // namespace kx::registers
