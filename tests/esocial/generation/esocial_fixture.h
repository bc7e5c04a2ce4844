#pragma once

#include "esocial/generation/ConstrutoreSocial.h"
#include "esocial/generation/EstadoeSocial.h"
#include "tests/data/dm_fixture.h"

// Company 7 (a head office) working and company 8 beside it, user 3; the
// eSocial form's state on the competence 03/2024, today 15/03/2024 14:30:05.
class ESocialTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ) values (:p0, 'PADARIA', "
                            "'12.345.678/0001-95')"),
             {Company});
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ) values (8, 'OUTRA', "
                            "'98.765.432/0001-98')"));
        exec(QStringLiteral("insert into O_USUARIO (COD_USUARIO, LOGON) values (:p0, 'MARIA')"), {User});
        abreContexto();
        estado.defineCompetencia(QStringLiteral("03/2024"));
    }

    void abreContexto()
    {
        openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);
        openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
    }

    // Only what was committed, the working company and user current again.
    void soConfirmado()
    {
        onlyCommitted();
        abreContexto();
    }

    // An event id of the company's root at 14:30:05 with sequence n.
    static QString id(int n) { return QStringLiteral("ID11234567800000020240315143005%1").arg(n, 5, 10, QLatin1Char('0')); }

    kx::clock::FixedClock hoje{QDateTime(QDate(2024, 3, 15), QTime(14, 30, 5))};
    kx::esocial::TEstadoeSocial estado;
};

// A builder for one test; the event's own is put back after it.
class ConstrutorDoTeste
{
public:
    ConstrutorDoTeste(const QString &evento, kx::esocial::FabricaConstrutor fabrica)
        : m_evento(evento), m_anterior(kx::esocial::registraConstrutor(evento, std::move(fabrica)))
    {
    }
    ~ConstrutorDoTeste() { kx::esocial::registraConstrutor(m_evento, std::move(m_anterior)); }
    ConstrutorDoTeste(const ConstrutorDoTeste &) = delete;
    ConstrutorDoTeste &operator=(const ConstrutorDoTeste &) = delete;

private:
    QString m_evento;
    kx::esocial::FabricaConstrutor m_anterior;
};
